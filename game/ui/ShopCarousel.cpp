/*
 * Lays shop pages out in a row and slides the row sideways. ShopPageGrid places its children as
 * equal cells, and ShopCarousel moves m_PageContainer by multiples of that grid's cell width.
 * NextPage and PrevPage check the ends of the list and hand over to ShowPage, which takes its
 * index unchecked.
 */
#include "game/ui/ShopCarousel.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Utilities.h"

namespace Corvane::UI {

VR_REGISTER_COMPONENT(ShopCarousel);
VR_REGISTER_COMPONENT(ShopCarouselPage);
VR_REGISTER_COMPONENT(ShopPageGrid);
VR_REGISTER_METHOD(ShopCarousel, NextPage);
VR_REGISTER_METHOD(ShopCarousel, PrevPage);

void ShopCarouselPage::Awake() { m_Rect = GetComponent<Engine::RectTransform>(); }

void ShopPageGrid::Reflect(Engine::Reflector& r) {
    r.Field("m_CellSize", m_CellSize);
    r.Field("m_Spacing", m_Spacing);
}

void ShopPageGrid::OnEnable() { Arrange(); }

void ShopPageGrid::Arrange() {
    float x = 0;
    for (Engine::Transform* child : transform()->children()) {
        auto* rt = child->gameObject()->GetComponent<Engine::RectTransform>();
        // A child without a RectTransform takes no cell and leaves no gap.
        if (!rt) continue;
        // Anchors and pivot share the middle of the left edge, so x is the distance between the
        // parent's left edge and the cell's: 0, 1000, 2000 for cells 1000 wide without spacing.
        rt->SetAnchorMin({0, 0.5f});
        rt->SetAnchorMax({0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta(m_CellSize);
        rt->SetAnchoredPosition({x, 0});
        x += m_CellSize.x + m_Spacing.x;
    }
}

void ShopCarousel::Reflect(Engine::Reflector& r) {
    r.Field("m_PageContainer", m_PageContainer);
    r.Field("m_PageGrid", m_PageGrid);
    r.Field("m_Pages", m_Pages);
    r.Field("m_ActivePageIndex", m_ActivePageIndex);
}

ShopCarouselPage* ShopCarousel::m_ActivePage() const {
    // With no pages every index is out of range, the default 0 included.
    if (m_ActivePageIndex < 0 || m_ActivePageIndex >= static_cast<int32_t>(m_Pages.size())) return nullptr;
    return m_Pages[static_cast<size_t>(m_ActivePageIndex)].Get();
}

void ShopCarousel::NextPage() {
    // The size is made signed before 1 is taken off, so an empty list gives a limit of -1 instead
    // of a huge unsigned number.
    if (m_ActivePageIndex + 1 <= static_cast<int32_t>(m_Pages.size()) - 1) ShowPage(m_ActivePageIndex + 1);
}

void ShopCarousel::PrevPage() {
    if (m_ActivePageIndex - 1 >= 0) ShowPage(m_ActivePageIndex - 1);
}

// The slide is the cell width alone, without the spacing.
void ShopCarousel::ShowPage(int _pageIndex) {
    Engine::RectTransform* container = m_PageContainer.Get();
    const ShopPageGrid* grid = m_PageGrid.Get();
    if (container && grid) {
        Engine::Transform* moved = container->transform();
        const Engine::Vec3 from = moved->localPosition();
        // The target comes from the index and not from the present position, so a call made in
        // mid-slide still aims at the page's exact place: page 2 with cells 1000 wide is at x =
        // -2000.
        const Engine::Vec3 to{-grid->m_CellSize.x * static_cast<float>(_pageIndex), from.y, from.z};
        // The framework's tween stops a frame short of its target; a page must land where it belongs.
        Core::Utilities::Utilities::DOLocalMove(moved, to, kSlideSeconds, [target = Engine::Ref<Engine::Transform>(moved), to] {
            // The callback looks the transform up again through a Ref, since it may be gone when
            // the slide ends.
            if (Engine::Transform* t = target.Get()) t->SetLocalPosition(to);
        });
    }
    // The index advances even when the container or the grid is missing and nothing slides.
    m_ActivePageIndex = _pageIndex;
}

void ShopCarousel::SetScrollRectWidth() {
    Engine::RectTransform* container = m_PageContainer.Get();
    const ShopPageGrid* grid = m_PageGrid.Get();
    if (!container || !grid) return;
    auto* gridRect = grid->GetComponent<Engine::RectTransform>();
    float insets = 0;
    if (gridRect) {
        const Engine::Vec2 size = gridRect->sizeDelta(), pivot = gridRect->pivot(), at = gridRect->anchoredPosition();
        const float offsetMinX = at.x - size.x * pivot.x;
        const float offsetMaxX = at.x + size.x * (1 - pivot.x);
        insets = offsetMinX + offsetMaxX;
    }
    // The last page counts its spacing too: 3 pages of 1000 with a spacing of 20 make 3060 before
    // the insets.
    const float width = (grid->m_CellSize.x + grid->m_Spacing.x) * static_cast<float>(m_Pages.size()) + insets;
    container->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace Corvane::UI
