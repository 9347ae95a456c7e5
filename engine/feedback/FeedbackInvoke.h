#pragma once
#include "engine/core/Callback.h"
#include "engine/feedback/FeedbackBase.h"

namespace Engine {

// Calls the registered methods of its callback when played, so content can start game behaviour at a
// point of a sequence. Played backwards it calls them too: a call has no opposite.
class FeedbackInvoke final : public FeedbackBase {
    VR_COMPONENT(FeedbackInvoke)
public:
    PersistentCallback onPlay;
    void Reflect(Reflector& r) override;

protected:
    void OnPlay(Vec3 position, float intensity) override;
};

}  // namespace Engine
