#pragma once

#include <string>

#include "core/data/enums.h"
#include "platform/widgets/widgets.h"

namespace marzipan {

class Comp;

enum class CompType { Item, Panel, Drop, Etc };
enum class EtcType { Focus };

/// Shows a palette entry: in the palette itself, or in a cell.
class CompImage : public UISprite {
public:
    /// A child that says "in a random colour"; optional.
    SceneObject* anyColorMark = nullptr;

    /// Null hides it.
    void Show(const Comp* comp);
};

/// One entry of the palette: something that a click puts into a cell.
class Comp : public Component {
public:
    const CompType m_CompType;
    /// Whoever shows the entry copies this sprite and colour.
    UISprite* m_Image = nullptr;
    /// The picture is in one colour, but stands for a random one.
    bool anyColor = false;

    virtual void Init();
    /// In the words of the stage file.
    virtual std::string Describe() const = 0;

protected:
    explicit Comp(CompType type) : m_CompType(type) {}
};

class ItemComp : public Comp {
public:
    ItemComp(ItemType type, ColorType color) : Comp(CompType::Item), m_ItemType(type), m_ColorType(color) {}

    const ItemType m_ItemType;
    const ColorType m_ColorType;

    std::string Describe() const override;
};

class PanelComp : public Comp {
public:
    /// The defence of a layer that has no use for one.
    static constexpr int kNoDefence = -1;

    PanelComp(PanelType type, int defence) : Comp(CompType::Panel), m_PanelType(type), Defence(defence) {}

    const PanelType m_PanelType;
    /// Hits, a colour, a stele's shape or a floor's picture, depending on the kind.
    const int Defence;

    /// Writes the kind's name into a child named "Text", if there is one.
    void Init() override;
    std::string Describe() const override;
};

class DropComp : public Comp {
public:
    explicit DropComp(DROP_DIR dir) : Comp(CompType::Drop), m_DropDir(dir) {}

    const DROP_DIR m_DropDir;

    std::string Describe() const override;
};

class EtcComp : public Comp {
public:
    explicit EtcComp(EtcType type) : Comp(CompType::Etc), m_EtcType(type) {}

    const EtcType m_EtcType;

    std::string Describe() const override { return "Focus"; }
};

}  // namespace marzipan
