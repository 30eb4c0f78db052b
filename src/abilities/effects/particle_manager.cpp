/*
 * Plays a group of particle systems as one pooled effect. The public `Play` overloads set up
 * frames or colours before they start the systems, and starting also sets the timer that ends in
 * `Restore`. Recoloured systems get their template colours back there, so that the next user of
 * the object finds them unchanged.
 */
#include "abilities/effects/particle_manager.h"

#include <algorithm>

#include "abilities/effects/effect_pool.h"
#include "core/debug.h"
#include "platform/render/particle_system.h"

namespace marzipan {

void ParticleManager::Play(Vector3 pos, int tex_index, float z) {
    StopAt(pos, z);
    if (m_One_MatSystem) OneMatSystem(tex_index);
    Play();
}

void ParticleManager::Play(Vector3 pos, Color color, float size, float z) {
    StopAt(pos, z);
    Recolor({color});
    for (ParticleSystem* system : m_ListParticle) {
        if (system) system->Object().SetLocalScale(size);
    }
    Play();
}

void ParticleManager::Play(Vector3 pos, const std::vector<Color>& colors, float z) {
    // `Recolor` divides by the number of colours, so an empty list must not reach it.
    if (!colors.empty()) {
        StopAt(pos, z);
        Recolor(colors);
    }
    Play();
}

void ParticleManager::PlayOne(Vector3 pos, int index, float z) {
    StopAt(pos, z);
    // An index out of range or at a null entry starts nothing, yet the return is still booked.
    if (index >= 0 && index < std::ssize(m_ListParticle) && m_ListParticle[index]) m_ListParticle[index]->Play();
    ParticleDestroy();
}

void ParticleManager::Restore() {
    for (std::size_t i = 0; i < baseColors.size(); ++i) {
        if (m_ListParticle[i]) m_ListParticle[i]->settings.startColor = baseColors[i];
    }
    ReturnToPool(*this);
}

void ParticleManager::Stop() {
    for (ParticleSystem* system : m_ListParticle) {
        if (system) system->Clear();
    }
}

void ParticleManager::StopAt(Vector3 pos, float z) {
    Stop();
    Object().SetPosition(pos + Vector3(0, 0, z));
}

void ParticleManager::Play() {
    for (ParticleSystem* system : m_ListParticle) {
        if (system) system->Play();
    }
    ParticleDestroy();
}

void ParticleManager::OneMatSystem(int tex_index) {
    if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) {
        Util::Debug::LogError("EffectManager Setting " + Object().name);
        return;
    }
    // With 12 frames in blocks of 3, `tex_index` 2 starts at frame 6, so system 1 gets 7 / 12.
    const int first = tex_index * m_ImageBundleCnt;
    const float total = m_ImageTotalCnt;
    for (int i = 0; i < std::ssize(m_ListParticle); ++i) {
        if (!m_ListParticle[i]) continue;
        Range& frame = m_ListParticle[i]->settings.frame;
        if (m_ImageRandom) {
            const int top = first + m_ImageRandomCnt;
            // A block that would run past the sheet shrinks to its first frame: for first 9, 4
            // random frames and 12 in all, both ends are 9 / 12.
            frame = {first / total, (top > m_ImageTotalCnt ? first : top) / total};
        } else {
            frame = first + i > m_ImageTotalCnt ? i : (first + i) / total;
        }
    }
}

void ParticleManager::Recolor(const std::vector<Color>& colors) {
    // Saved just once, before the first tint; saving again later could take a tint for the
    // template's colour. Null entries get a filler so that indices match the list.
    if (baseColors.empty()) {
        for (ParticleSystem* system : m_ListParticle)
            baseColors.push_back(system ? system->settings.startColor : kWhite);
    }
    std::size_t next = 0;
    for (ParticleSystem* system : m_ListParticle) {
        if (system) system->Tint(colors[next++ % colors.size()]);
    }
}

void ParticleManager::ParticleDestroy() {
    float longest = 0;
    for (const ParticleSystem* system : m_ListParticle) {
        if (system) longest = std::max(longest, system->TotalTime());
    }
    Invoke(longest, [this] { Restore(); });
}

}  // namespace marzipan
