#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/FullTypeName.h"
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Material;
class Renderer;
class Transform;
}  // namespace Engine

namespace Corvane::Core::Utilities {

// The framework's static toolbox.
class Utilities {
public:
    enum class Axis { x = 0, y = 1, z = 2 };

    // Short number format: groups of three digits with the suffixes K, M, B, T, Q and the pattern "0.#".
    template <std::integral N>
    static std::string GetPrettyValue(N _number) {
        return ShortFormat(static_cast<int64_t>(_number));
    }
    // The same, except that a number without suffix is written whole, and 0 as the empty string.
    static std::string GetPrettyValue(float _number);

    // Delayed calls and tweens, each on a RoutineStarter host of its own (the names "Delayed Call",
    // "Move", "Local Move" and "Local Scale"), so they end with the scene that was active when they began.
    static void DelayedCall(float delay, std::function<void()> _action);
    static Engine::Routine DODelayedCall(float delay, std::function<void()> _action);
    static void DOMove(Engine::Transform* transform, Engine::Vec3 targetPos, float duration,
                       std::function<void()> onCompleteAction = {});
    static void DOLocalMove(Engine::Transform* transform, Engine::Vec3 targetPos, float duration,
                            std::function<void()> onCompleteAction = {});
    static void DOLocalScale(Engine::Transform* transform, Engine::Vec3 targetScale, float duration,
                             std::function<void()> onCompleteAction = {});
    static void DOLocalScale(Engine::Transform* transform, Engine::Vec3 startScale, Engine::Vec3 targetScale,
                             float duration, std::function<void()> onCompleteAction = {});

    // In place, with the engine's random generator.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        const int n = static_cast<int>(ts.size());
        if (n - 1 < 1) return;
        for (int i = 0; i < n - 1; ++i) {
            const int r = Engine::Random::Range(i, n);
            std::swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(r)]);
        }
    }

    template <class T>
    static void AddIfNotExists(std::vector<T>& _list, const T& _item) {
        if (std::find(_list.begin(), _list.end(), _item) == _list.end()) _list.push_back(_item);
    }

    // The item after (before) the first occurrence of `_item`; the empty value when there is none.
    template <class T>
    static T GetNext(const std::vector<T>& _list, const T& _item) {
        auto it = std::find(_list.begin(), _list.end(), _item);
        return it == _list.end() || it + 1 == _list.end() ? T{} : *(it + 1);
    }
    template <class T>
    static T GetPrevious(const std::vector<T>& _list, const T& _item) {
        auto it = std::find(_list.begin(), _list.end(), _item);
        return it == _list.end() || it == _list.begin() ? T{} : *(it - 1);
    }

    // A uniformly random element; the draws with exceptions draw again until the element is allowed.
    // An empty collection, or one whose every element is excluded, gives the empty value at once.
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromArray(const R& target) {
        return RandomItem(target, [](const auto&) { return true; });
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromArray(const R& target, const std::ranges::range_value_t<R>& _exception) {
        return RandomItem(target, [&](const auto& item) { return !(item == _exception); });
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromArray(const R& target, std::span<const std::ranges::range_value_t<R>> _exceptions) {
        return RandomItem(target, [&](const auto& item) {
            return std::find(_exceptions.begin(), _exceptions.end(), item) == _exceptions.end();
        });
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromList(const R& target) {
        return GetRandomItemFromArray(target);
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromList(const R& target, const std::ranges::range_value_t<R>& _exception) {
        return GetRandomItemFromArray(target, _exception);
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromList(const R& target, std::span<const std::ranges::range_value_t<R>> _exceptions) {
        return GetRandomItemFromArray(target, _exceptions);
    }

    // A run-time copy named "<name>(Clone)"; for a missing asset, an error and a default-valued one.
    template <class T>
    static std::unique_ptr<T> Clone(const T* asset) {
        if (!asset) return MissingAsset<T>("Clone");
        return std::unique_ptr<T>(static_cast<T*>(Engine::AssetDatabase::Clone(*asset).release()));
    }
    // The same copy, named exactly like the source.
    template <class T>
    static std::unique_ptr<T> Save(const T* asset) {
        std::unique_ptr<T> copy = asset ? Clone(asset) : MissingAsset<T>("Save");
        if (asset) copy->SetName(asset->name());
        return copy;
    }

    static Engine::Vec3 Vector3Clamp(Engine::Vec3 _pos, Engine::Vec3 _minPos, Engine::Vec3 _maxPos);
    // Angles in 0..360, minimums given as negative angles (-30 for 330).
    static Engine::Vec3 EulerAngleClamp(Engine::Vec3 _pos, Engine::Vec3 _minPos, Engine::Vec3 _maxPos);
    static void LerpPosition(Engine::Transform* target, Engine::Vec3 _targetPos, float _t);
    static void LerpLocalPosition(Engine::Transform* target, Engine::Vec3 _targetPos, float _t);
    // Component by component, from the current angles read in 0..360, with no wrap-around.
    static void LerpLocalRotation(Engine::Transform* target, Engine::Vec3 _eulerAngles, float _t);
    static void LerpRotation(Engine::Transform* target, Engine::Vec3 _eulerAngles, float _t);
    static Engine::Vec3 RandomVector3(float _min, float _max);
    static Engine::Vec3 EditAxis(Engine::Vec3 target, Axis _axis, float _value);
    // Sets the local scale so that the world scale becomes `globalScale`.
    static void SetGlobalSpace(Engine::Transform* transform, Engine::Vec3 globalScale);
    // Renderers hold one material, so only index 0 exists; another index is logged and changes nothing.
    static Engine::Renderer* ChangeMaterial(Engine::Renderer* target, Engine::Material* _mat, int index);
    static float GetPercent(float _count, float _totalCount);

    static double SystemTimeInMilliseconds();
    // From the main camera's orthographic size and the screen's aspect ratio; 0, with an error, without one.
    static float WorldWidth();
    static float WorldHeight();
    // Screen size against the reference portrait resolution 1080 x 1920.
    static float XScale();
    static float YScale();

private:
    static std::string ShortFormat(int64_t number);

    template <class R, class Allowed>
    static std::ranges::range_value_t<R> RandomItem(const R& target, Allowed allowed) {
        const int count = static_cast<int>(std::ranges::size(target));
        if (std::ranges::none_of(target, allowed)) return {};
        while (true) {
            const auto& item = std::ranges::begin(target)[Engine::Random::Range(0, count)];
            if (allowed(item)) return item;
        }
    }

    template <class T>
    static std::unique_ptr<T> MissingAsset(const char* operation) {
        Engine::Log::Error(std::string("Utilities.") + operation + ": no " + FullTypeName<T>() +
                           " asset to copy; a new default one is made");
        return std::make_unique<T>();
    }
};

}  // namespace Corvane::Core::Utilities
