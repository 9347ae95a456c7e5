/*
 * Copies an object's reflected fields by way of a flat tape of values. Recorder walks the source
 * and appends each value, then Player walks the destination in the same order and takes them back
 * one by one. Nothing on the tape names a field, so the copy depends on both walks visiting the
 * same sequence. References and callback targets can be redirected through a map on the way out.
 */
#include "engine/content/FieldCopy.h"
#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <variant>

namespace Engine::Content {

namespace {
// A type of its own, so a list length on the tape cannot be mistaken for an integer field.
struct ListSize {
    size_t n;
};

using Value = std::variant<bool, int32_t, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color,
                           LayerMask, AnimationCurve, Gradient, std::vector<PersistentCall>, TemplateRef, Handle,
                           ListSize>;

// Both passes walk the same type's field list, so values line up by position.
class Recorder final : public Reflector {
public:
    explicit Recorder(std::vector<Value>& tape) : m_Tape(tape) {}
    void Visit(const char*, bool& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, int32_t& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, int64_t& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, float& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, double& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, std::string& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, Vec2& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, Vec3& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, Vec4& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, Quat& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, Color& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, LayerMask& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, AnimationCurve& v) override { m_Tape.emplace_back(v); }
    void Visit(const char*, Gradient& v) override { m_Tape.emplace_back(v); }
    // Only the wired calls go on the tape, which is why listeners added by code are not copied.
    void Visit(const char*, PersistentCallback& v) override { m_Tape.emplace_back(v.calls); }
    void Visit(const char*, TemplateRef& v) override { m_Tape.emplace_back(v); }
    void VisitEnum(const char*, int64_t& v, const EnumInfo&) override { m_Tape.emplace_back(v); }
    void VisitRef(const char*, RefBase& v, const RefType&) override { m_Tape.emplace_back(v.handle); }
    // A record leaves no mark of its own; its fields follow inline. A bool followed by a list of
    // two floats gives four entries: the bool, the length 2 and the two floats.
    void VisitRecord(const char*, void* record, void (*body)(void*, Reflector&)) override { body(record, *this); }
    void VisitList(const char*, ListAccess& list) override {
        // The length goes first because Player must size its list before it can visit the
        // elements.
        m_Tape.emplace_back(ListSize{list.Size()});
        for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(*this, i);
    }

private:
    std::vector<Value>& m_Tape;
};

// Reads the tape back in recording order. Each visit must take exactly what the matching Recorder
// visit appended, so a change to one class needs the same change in the other.
class Player final : public Reflector {
public:
    Player(std::vector<Value>& tape, const RefRemap* remap) : m_Tape(tape), m_Remap(remap) {}
    void Visit(const char*, bool& v) override { Take(v); }
    void Visit(const char*, int32_t& v) override { Take(v); }
    void Visit(const char*, int64_t& v) override { Take(v); }
    void Visit(const char*, float& v) override { Take(v); }
    void Visit(const char*, double& v) override { Take(v); }
    void Visit(const char*, std::string& v) override { Take(v); }
    void Visit(const char*, Vec2& v) override { Take(v); }
    void Visit(const char*, Vec3& v) override { Take(v); }
    void Visit(const char*, Vec4& v) override { Take(v); }
    void Visit(const char*, Quat& v) override { Take(v); }
    void Visit(const char*, Color& v) override { Take(v); }
    void Visit(const char*, LayerMask& v) override { Take(v); }
    void Visit(const char*, AnimationCurve& v) override { Take(v); }
    void Visit(const char*, Gradient& v) override { Take(v); }
    void Visit(const char*, TemplateRef& v) override { Take(v); }
    void Visit(const char*, PersistentCallback& v) override {
        Take(v.calls);
        // Targets are handles inside the calls and get no VisitRef of their own, so they are
        // redirected here.
        for (PersistentCall& call : v.calls) call.target.handle = Remapped(call.target.handle);
    }
    void VisitEnum(const char*, int64_t& v, const EnumInfo&) override { Take(v); }
    void VisitRef(const char*, RefBase& v, const RefType&) override {
        Take(v.handle);
        v.handle = Remapped(v.handle);
    }
    void VisitRecord(const char*, void* record, void (*body)(void*, Reflector&)) override { body(record, *this); }
    void VisitList(const char*, ListAccess& list) override {
        ListSize size{0};
        Take(size);
        // Emptying the list first makes every element fresh, so nothing from the old elements
        // remains in members that are not reflected.
        list.Resize(0);
        list.Resize(size.n);
        for (size_t i = 0; i < size.n; ++i) list.VisitElement(*this, i);
    }

private:
    // Moves the next value out, so a tape can be played only once. std::get throws
    // std::bad_variant_access if the entry has another type, but the index is not checked: the
    // destination must not visit more fields than the source did.
    template <class T>
    void Take(T& v) {
        v = std::move(std::get<T>(m_Tape[m_Next++]));
    }
    // Null handles, and targets that are not in the map, come back unchanged. When a tree is
    // copied, a reference to a sibling inside it moves to the copied sibling, while one to an
    // object outside still points there.
    Handle Remapped(Handle h) const {
        if (!m_Remap || !h) return h;
        auto it = m_Remap->find(HandleTable::Resolve(h));
        return it == m_Remap->end() ? h : it->second->GetHandle();
    }

    std::vector<Value>& m_Tape;
    const RefRemap* m_Remap;
    // Shared by nested records and list elements, since they are visited through this same Player.
    size_t m_Next = 0;
};
}  // namespace

// Without a map, references are copied as they are. The two objects must be of the same type,
// because the values are matched by position alone.
void CopyFields(Object& from, Object& to, const RefRemap* remap) {
    // One tape reused across copies keeps a large instantiation free of per-component allocations.
    static thread_local std::vector<Value> tape;
    // The tape belongs to the thread and not to the call, so a Reflect method must not call
    // CopyFields itself: that would clear the values of the copy in progress.
    tape.clear();
    Recorder recorder(tape);
    from.Reflect(recorder);
    Player player(tape, remap);
    to.Reflect(player);
}

}  // namespace Engine::Content
