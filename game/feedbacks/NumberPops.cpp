/*
 * Shows value changes as floating labels taken from a pool that grows by one copy per pop and,
 * once full, is reused in ring order. Pop fills a flight and places it at once; Update ages the
 * visible flights and hides the expired ones; Place works out position, scale and colour from the
 * age alone. An active label is what marks a flight as in the air.
 */
#include "game/feedbacks/NumberPops.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/core/GeneralFormat.h"
#include "game/feedbacks/RunDrawsFrames.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(NumberPops);

namespace {
constexpr int kDigits = 3;
// The share of the life spent swelling in, and the share after which the number fades.
constexpr float kSwell = 0.2f;
constexpr float kFadeFrom = 0.45f;
constexpr float kSwellScale = 1.3f;

// The sign is written by hand, so only the magnitude is formatted: -2 gives "-" and then "2". Zero
// would get a minus, which is why Pop turns it away first.
std::string Signed(float change) {
    return (change > 0 ? "+" : "-") + Core::Data::GeneralFormat::Apply(std::fabs(change), kDigits);
}
}  // namespace

void NumberPops::Reflect(Engine::Reflector& r) {
    r.Field("m_Label", m_Label);
    r.Field("m_PoolSize", m_PoolSize);
    r.Field("m_Life", m_Life);
    r.Field("m_Rise", m_Rise);
    r.Field("m_Lift", m_Lift);
    r.Field("m_RisingColor", m_RisingColor);
    r.Field("m_FallingColor", m_FallingColor);
}

void NumberPops::Pop(Engine::Vec3 at, float change) {
    Engine::TextLabel* original = m_Label.Get();
    if (change == 0 || !original || !RunDrawsFrames()) return;
    Flight& f = NextFlight();
    if (!f.label) return;
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vec3 toCamera = camera ? camera->transform()->position() - at : Engine::Vec3(0);
    // Lifts only when the camera is farther off than the lift, so the label cannot pass it.
    // Without a camera the vector is zero and fails this test too, which keeps normalize from a
    // zero length as long as m_Lift is not negative.
    f.from = glm::length(toCamera) > m_Lift ? at + glm::normalize(toCamera) * m_Lift : at;
    f.color = change > 0 ? m_RisingColor : m_FallingColor;
    f.age = 0;
    f.label->SetText(Signed(change));
    f.label->gameObject()->SetActive(true);
    // Placed now, so a reused label does not appear with the position and faded colour of its last
    // flight.
    Place(f);
}

NumberPops::Flight& NumberPops::NextFlight() {
    // A pool size of zero or less still gives one label. Growing the vector may move its elements,
    // so a Flight reference must not be kept across calls.
    if (m_Flights.size() < static_cast<size_t>(std::max(1, m_PoolSize))) {
        Engine::GameObject* copy = Engine::Instantiate(*m_Label->gameObject(), transform());
        Flight& f = m_Flights.emplace_back();
        f.label = copy ? copy->GetComponent<Engine::TextLabel>() : nullptr;
        return f;
    }
    // m_Next stays 0 while the pool grows, so with 12 flights the 13th pop takes slot 0, the
    // oldest, and the 14th slot 1.
    Flight& f = m_Flights[m_Next];
    m_Next = (m_Next + 1) % m_Flights.size();
    return f;
}

void NumberPops::Update() {
    for (Flight& f : m_Flights) {
        Engine::TextLabel* label = f.label.Get();
        if (!label || !label->gameObject()->activeSelf()) continue;
        f.age += Engine::Time::deltaTime();
        if (f.age >= m_Life) {
            label->gameObject()->SetActive(false);
            continue;
        }
        Place(f);
    }
}

// Rises fast and settles, swells in, then fades.
void NumberPops::Place(const Flight& f) const {
    // A life of zero counts as already over, which avoids the division.
    const float t = m_Life > 0 ? std::clamp(f.age / m_Life, 0.0f, 1.0f) : 1.0f;
    const float rise = Engine::EaseOutQuad(t);
    // Half a sine wave: scale 1 at t = 0, 1.3 at t = 0.1, and back to 1 at t = 0.2, so it joins
    // the constant part without a jump.
    const float swell = t < kSwell ? 1 + (kSwellScale - 1) * std::sin(t / kSwell * glm::pi<float>()) : 1;
    // Alpha falls evenly after 0.45: at t = 0.725 it is 1 - 0.275 / 0.55 = 0.5.
    const float fade = t < kFadeFrom ? 1 : 1 - (t - kFadeFrom) / (1 - kFadeFrom);
    Engine::Transform* at = f.label->transform();
    at->SetPosition(f.from + Engine::kUp * (m_Rise * rise));
    at->SetLocalScale(Engine::Vec3(swell));
    f.label->SetColor({f.color.r, f.color.g, f.color.b, f.color.a * fade});
}

}  // namespace Corvane::Feedbacks
