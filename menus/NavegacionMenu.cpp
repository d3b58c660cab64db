/*
 * Keeps one index into botones and a flag for whether the player has started stepping. Mover
 * changes both, and OnLateUpdate places the frame from them. Buttons may hide between steps, so
 * the index is checked through Mostrado before use and falls back to the first shown button, or to
 * -1 when there is none.
 */
#include "menus/NavegacionMenu.h"

#include <algorithm>

#include "platform/overlay/OverlayElement.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace {

// How far the frame stands out round the button, a share of the button's shorter side.
constexpr float kMargenResaltado = 0.12f;

}  // namespace

void NavegacionMenu::OnStart() {
  if (resaltado) resaltado->SetEnabled(false);
}

NavegacionMenu* NavegacionMenu::DeLaEscena() {
  platform::SceneObject* o = platform::Objects::Find(kNombre);
  return o ? o->GetComponent<NavegacionMenu>() : nullptr;
}

bool NavegacionMenu::Mostrado(size_t i) const {
  const platform::OverlayElement* e = botones[i].get();
  return e && e->object().ActiveInHierarchy() && e->Enabled();
}

int NavegacionMenu::Primero() const {
  for (size_t i = 0; i < botones.size(); ++i) {
    if (Mostrado(i)) return static_cast<int>(i);
  }
  return -1;
}

void NavegacionMenu::Mover(int paso) {
  const int n = static_cast<int>(botones.size());
  if (!visible_ || indice_ < 0 || !Mostrado(static_cast<size_t>(indice_))) {
    visible_ = true;
    indice_ = Primero();
    return;
  }
  for (int k = 1; k <= n; ++k) {
    // Adding n keeps backward steps in range: with n = 4, a step of -1 from 0 gives -1, which
    // becomes 3. At k = n the search is back where it began, so a lone button keeps the highlight.
    const int i = ((indice_ + paso * k) % n + n) % n;
    if (Mostrado(static_cast<size_t>(i))) {
      indice_ = i;
      return;
    }
  }
}

platform::OverlayElement* NavegacionMenu::Resaltado() {
  if (indice_ < 0 || !Mostrado(static_cast<size_t>(indice_))) indice_ = Primero();
  return indice_ < 0 ? nullptr : botones[static_cast<size_t>(indice_)].get();
}

// Unlike Mostrado, this ignores Enabled: a back button whose element is disabled still answers.
platform::OverlayElement* NavegacionMenu::Atras() const {
  platform::OverlayElement* e = boton_atras.get();
  return e && e->object().ActiveInHierarchy() ? e : nullptr;
}

// After every script has moved its pieces this frame, so the frame sits on the button
// where it is drawn.
void NavegacionMenu::OnLateUpdate() {
  if (!resaltado) return;
  platform::OverlayElement* e = visible_ ? Resaltado() : nullptr;
  resaltado->SetEnabled(e != nullptr);
  if (!e) return;
  const platform::Rect r = e->ScreenRect();
  const float margen = kMargenResaltado * std::min(r.width, r.height);
  // A 200 by 100 button has a margin of 12, giving a 224 by 124 frame.
  resaltado->pixel_inset = {r.x - margen, r.y - margen, r.width + 2 * margen, r.height + 2 * margen};
  resaltado->depth = e->depth + 1;
}
