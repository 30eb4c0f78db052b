#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace marzipan {

class ParticleSystem;

/// A pooled group of particle systems. Each play puts it at `pos`, `z` further away, and it returns to the pool when
/// its longest system has run out.
class ParticleManager : public Component {
public:
    /// An entry may be null; it still counts as a position.
    std::vector<ParticleSystem*> m_ListParticle;
    /// The systems show frames of one sheet, which holds a block of frames for each colour or state.
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    /// Each particle draws one of the block's first `m_ImageRandomCnt` frames; otherwise system i shows its frame i.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;

    void Play(Vector3 pos, int tex_index, float z);
    void Play(Vector3 pos, Color color, float size, float z);
    /// Deals the colours out to the systems in turn. Without any, the group plays as and where it was.
    void Play(Vector3 pos, const std::vector<Color>& colors, float z);
    void PlayOne(Vector3 pos, int index, float z);
    void Restore();

private:
    void Stop();
    void StopAt(Vector3 pos, float z);
    void Play();
    void OneMatSystem(int tex_index);
    void Recolor(const std::vector<Color>& colors);
    void ParticleDestroy();

    /// The template's start colours, one for each list position, from the first recolouring on.
    std::vector<Color> baseColors;
};

}  // namespace marzipan
