/*
 * Breaks an object into loose rigid-body pieces and takes them away again. Break fills m_Pieces,
 * either from authored children or from boxes cut out of the mesh bounds, launches them, then
 * switches off the object's own renderers and colliders and notes them in m_Hidden. Update ages
 * the pieces on one shared clock, fades them near the end and calls RemovePieces. Once the pieces
 * are gone m_Broken is still set, so the object stays hidden and cannot break again until Restore.
 */
#include "engine/effects/Fracture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/effects/BoxShards.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_COMPONENT(Fracture);
VR_REGISTER_METHOD(Fracture, Break);
VR_REGISTER_METHOD(Fracture, Restore);

namespace {

// An object marked for destruction counts as gone even while its pointer is not null, so it is
// neither moved nor destroyed a second time.
bool Alive(const GameObject* go) { return go && !go->IsPendingDestroy(); }

// Clears first, so an override that `from` lacks, such as the faded base colour, does not survive
// on `to`.
void CopyOverrides(Renderer& to, const MaterialProperties& from) {
    to.ClearOverrides();
    for (const ColorProperty& c : from.colors) to.SetColor(c.name, c.value);
    for (const FloatProperty& f : from.floats) to.SetFloat(f.name, f.value);
}

}  // namespace

// The pose is relative to the current parent, so an authored piece must be recorded before it
// leaves its holder.
Fracture::Piece Fracture::PieceOf(GameObject& go, bool made) {
    Piece p;
    p.object = &go;
    p.made = made;
    const Transform* t = go.transform();
    p.localPosition = t->localPosition();
    p.localRotation = t->localRotation();
    p.localScale = t->localScale();
    return p;
}

void Fracture::Reflect(Reflector& r) {
    r.Field("pieces", pieces);
    r.Field("shardCount", shardCount);
    r.Field("outwardSpeed", outwardSpeed);
    r.Field("spin", spin);
    r.Field("pieceLifetime", pieceLifetime);
    r.Field("fadeDuration", fadeDuration);
    r.Field("fade", fade);
}

void Fracture::Break() {
    if (m_Broken) return;
    m_Broken = true;
    m_Age = 0;
    if (GameObject* holder = pieces.Get()) LoosenAuthored(*holder);
    else MakeShards();
    // Comes after the pieces are loose: with a holder below this object, hiding first could switch
    // off the pieces' own renderers and colliders.
    Hide();
}

// On an unbroken object both lists are empty, so this changes nothing.
void Fracture::Restore() {
    RemovePieces();
    Show();
    m_Broken = false;
}

std::vector<GameObject*> Fracture::livePieces() const {
    std::vector<GameObject*> out;
    for (const Piece& p : m_Pieces)
        if (GameObject* go = p.object.Get(); Alive(go) && go->activeSelf()) out.push_back(go);
    return out;
}

void Fracture::Hide() {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) {
        // Components that were already off are not recorded, so Show does not turn them on.
        if (!r->enabled()) continue;
        r->SetEnabled(false);
        m_Hidden.emplace_back(r);
    }
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>()) {
        if (!c->enabled()) continue;
        c->SetEnabled(false);
        m_Hidden.emplace_back(c);
    }
}

void Fracture::Show() {
    // A component destroyed since the break resolves to null and is skipped.
    for (const Ref<Component>& c : m_Hidden)
        if (Component* component = c.Get()) component->SetEnabled(true);
    m_Hidden.clear();
}

void Fracture::LoosenAuthored(GameObject& holder) {
    const Vec3 centre = transform()->position();
    // A copy, because SetParent takes children out of the holder's list while the loop runs.
    const std::vector<Transform*> children = holder.transform()->children();
    for (Transform* t : children) {
        GameObject& go = *t->gameObject();
        m_Pieces.push_back(PieceOf(go, false));
        t->SetParent(nullptr, true);
        go.SetActive(true);
        // Authored pieces return for later breaks, so the collider is added only if missing;
        // Launch treats the rigid body the same way.
        if (!go.GetComponent<Collider>()) go.AddComponent<BoxCollider>();
        Launch(go, centre);
    }
}

void Fracture::MakeShards() {
    auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh() : nullptr;
    // Without a mesh, a box reaching 0.5 to either side of the origin is cut instead.
    const Bounds box = mesh ? mesh->bounds() : Bounds{Vec3(0), Vec3(0.5f)};
    const auto* source = GetComponent<Renderer>();
    Transform* from = transform();
    const Vec3 scale = from->lossyScale();
    const std::vector<Bounds> cells = CutBox(box, shardCount);
    for (size_t i = 0; i < cells.size(); ++i) {
        GameObject* go = GameObject::Create(name() + " Shard " + std::to_string(i), gameObject()->scene());
        go->SetLayer(gameObject()->layer());
        Transform* t = go->transform();
        t->SetPosition(from->TransformPoint(cells[i].center));
        t->SetRotation(from->rotation());
        // Extents are half sizes, hence the 2: at object scale 2, a cell with extent 0.25 becomes
        // 2 * 0.25 * 2 = 1 unit wide.
        t->SetLocalScale(scale * cells[i].extents * 2.0f);
        go->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Cube);
        auto* r = go->AddComponent<MeshRenderer>();
        if (source) {
            r->SetSharedMaterial(source->sharedMaterial());
            CopyOverrides(*r, source->overrides());
        }
        go->AddComponent<BoxCollider>();
        // Recorded after the pose is set, because Shrink scales down from the stored scale.
        m_Pieces.push_back(PieceOf(*go, true));
        Launch(*go, from->position());
    }
}

void Fracture::Launch(GameObject& piece, Vec3 centre) {
    auto* body = piece.GetComponent<Rigidbody>();
    if (!body) body = piece.AddComponent<Rigidbody>();
    Vec3 out = piece.transform()->position() - centre;
    // A piece at the very centre has no outward direction, and normalizing a zero vector gives
    // NaN. The fixed y of 1 keeps the substitute from being zero and sends it upwards.
    if (glm::length(out) < 1e-4f) out = {Random::Range(-1.0f, 1.0f), 1, Random::Range(-1.0f, 1.0f)};
    // An outwardSpeed of 4 gives speeds from 3 to 5.
    const float speed = outwardSpeed * Random::Range(0.75f, 1.25f);
    body->SetVelocity(glm::normalize(out) * speed);
    body->SetAngularVelocity({Random::Range(-spin, spin), Random::Range(-spin, spin), Random::Range(-spin, spin)});
}

void Fracture::Update() {
    if (m_Pieces.empty()) return;
    m_Age += Time::deltaTime();
    // The tolerance lets a sum of frame times that lands just short of the lifetime still end on
    // that frame.
    if (m_Age >= pieceLifetime - static_cast<float>(kTimeEpsilon)) {
        RemovePieces();
        return;
    }
    const float fadeFrom = pieceLifetime - fadeDuration;
    // With a lifetime of 2 and a fade of 0.5, fading starts at 1.5; at age 1.75 the amount is 0.25
    // / 0.5 = 0.5. A zero fadeDuration skips the division, and pieces vanish without fading.
    if (m_Age > fadeFrom && fadeDuration > 0) FadeAll(Clamp01((m_Age - fadeFrom) / fadeDuration));
}

void Fracture::FadeAll(float amount) {
    for (Piece& p : m_Pieces)
        if (Alive(p.object.Get())) FadeOne(p, amount);
}

void Fracture::FadeOne(Piece& piece, float amount) {
    Transform* t = piece.object->transform();
    if (fade == PieceFade::Shrink) {
        // Starts from the stored scale, since scaling the current one would compound from frame to
        // frame.
        t->SetLocalScale(piece.localScale * (1 - amount));
        return;
    }
    auto* r = piece.object->GetComponent<Renderer>();
    if (!r) return;
    // On the first fading frame the piece's look is saved before anything changes it. The flag is
    // also set when a blended material needs no twin, so it really means that there is a look to
    // give back.
    if (!piece.wearsTwin) {
        piece.material = r->sharedMaterial();
        piece.overrides = r->overrides();
        piece.wearsTwin = true;
        if (!IsBlended(r->drawnMaterial().shader())) r->SetSharedMaterial(&FadingTwin(r->drawnMaterial()));
    }
    // The colour is worked out afresh from the saved look, with an override winning over the
    // material. An alpha of 0.8 at amount 0.5 is therefore 0.4, however many frames came before.
    Color c = piece.material ? piece.material->GetColor(ShaderProperty::kBaseColor) : Material::Default().color();
    if (const Color* o = piece.overrides.FindColor(ShaderProperty::kBaseColor)) c = *o;
    c.a *= 1 - amount;
    // Set on the renderer, so other users of the same material do not fade along.
    r->SetColor(ShaderProperty::kBaseColor, c);
}

Material& Fracture::FadingTwin(const Material& original) {
    // Pieces with the same material share one twin. Twins sit behind unique_ptr, so the returned
    // reference holds when m_Twins grows.
    for (const auto& [from, twin] : m_Twins)
        if (from == &original) return *twin;
    const ShaderKind shader = IsLit(original.shader()) ? ShaderKind::Transparent : ShaderKind::UnlitTransparent;
    auto twin = std::make_unique<Material>(shader);
    for (const ColorProperty& c : original.properties().colors) twin->SetColor(c.name, c.value);
    for (const FloatProperty& f : original.properties().floats) twin->SetFloat(f.name, f.value);
    m_Twins.emplace_back(&original, std::move(twin));
    return *m_Twins.back().second;
}

void Fracture::RemovePieces() {
    GameObject* holder = pieces.Get();
    // While this object goes, its holder may already be gone: nothing is left to put pieces back in.
    const bool keep = Alive(holder) && !gameObject()->IsPendingDestroy();
    for (Piece& p : m_Pieces) {
        GameObject* go = p.object.Get();
        if (!Alive(go)) continue;
        // Made shards are destroyed at all times, authored pieces only when there is no holder to
        // take them back.
        if (p.made || !keep) {
            Destroy(go);
            continue;
        }
        go->SetActive(false);
        if (auto* body = go->GetComponent<Rigidbody>()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
        if (auto* r = go->GetComponent<Renderer>(); r && p.wearsTwin) {
            r->SetSharedMaterial(p.material.Get());
            CopyOverrides(*r, p.overrides);
        }
        Transform* t = go->transform();
        // The local pose is written after reparenting because it was recorded relative to the
        // holder; this also undoes any shrinking.
        t->SetParent(holder->transform(), false);
        t->SetLocalPosition(p.localPosition);
        t->SetLocalRotation(p.localRotation);
        t->SetLocalScale(p.localScale);
    }
    m_Pieces.clear();
}

// Only the pieces go. m_Broken and m_Hidden keep their state, so showing the object whole still
// takes Restore.
void Fracture::OnDisable() { RemovePieces(); }

}  // namespace Engine
