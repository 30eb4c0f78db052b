#pragma once

#include "core/singleton.h"

namespace marzipan {

enum class LoadingType { Circle, Icon };

/// The spinner that covers the screen while an online service is being waited for.
class Loading : public Component, public SceneInstance<Loading> {
public:
    Loading() : SceneInstance(this) {}

    SceneObject* root = nullptr;
    SceneObject* loading1 = nullptr;
    bool m_isShow = false;

    /// Both types show the same spinner.
    void SetShow(bool v, LoadingType type = LoadingType::Circle);

    void Start() override;
};

}  // namespace marzipan
