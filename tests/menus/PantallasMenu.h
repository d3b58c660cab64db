// What the menu scene tests share: the screen shapes every menu screen must suit, where a
// shown element lies, and a finger that taps a button found by its scene-object name, as
// the player (or the autopilot) finds it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "tests/hud/EscenaHUDCarrera.h"

struct PantallaMenu {
  const char* nombre;
  int w, h;
};
inline constexpr PantallaMenu kPantallasMenu[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"21:9", 2560, 1080}, {"portrait", 720, 1280}};

// Among the objects shown; null when there is none.
inline platform::ScreenImage* ImagenDe(const std::string& nombre) {
  platform::SceneObject* o = platform::Objects::Find(nombre);
  return o ? o->GetComponent<platform::ScreenImage>() : nullptr;
}
inline platform::ScreenText* TextoDe(const std::string& nombre) {
  platform::SceneObject* o = platform::Objects::Find(nombre);
  return o ? o->GetComponent<platform::ScreenText>() : nullptr;
}
inline platform::Rect Sitio(const std::string& nombre) {
  if (const platform::ScreenImage* i = ImagenDe(nombre)) return i->ScreenRect();
  if (const platform::ScreenText* t = TextoDe(nombre)) return t->ScreenRect();
  ADD_FAILURE() << nombre << " is not shown";
  return {};
}
inline bool Solapan(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}
inline bool Dentro(const platform::Rect& a, const platform::Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.XMax() <= b.XMax() && a.YMax() <= b.YMax();
}

// Every shown element lies on the screen and every text is big enough to read.
inline void VerificarEnPantalla(const PantallaMenu& p) {
  const platform::Rect pantalla{0, 0, static_cast<float>(p.w), static_cast<float>(p.h)};
  for (platform::OverlayElement* e : platform::Overlay::Elements()) {
    const std::string nombre = e->object().Name();
    if (nombre == "Fondo" || nombre == "Resaltado")
      continue;  // the backdrop fills the screen; the highlight rings a button
    EXPECT_TRUE(Dentro(e->ScreenRect(), pantalla)) << nombre << " runs off the screen";
    if (const auto* t = dynamic_cast<const platform::ScreenText*>(e)) {
      EXPECT_GE(t->font_size, platform::OverlayScale::MinFontSize(p.w, p.h)) << nombre << " is too small to read";
    }
  }
}

class EscenaMenuConDedos : public EscenaHUDCarrera {
 protected:
  // A finger down on the button's middle for a frame, then up there for a frame.
  void Tocar(const std::string& boton) {
    Poner(boton);
    Levantar();
  }
  void Poner(const std::string& boton) {
    const platform::ScreenImage* imagen = ImagenDe(boton);
    ASSERT_TRUE(imagen) << boton << " is not shown";
    dedo_ = imagen->ScreenRect().Center();
    platform::Input::FingerDown(1, dedo_);
    Frames(1);
  }
  void Levantar() {
    platform::Input::FingerUp(1, dedo_);
    Frames(1);
  }

 private:
  platform::Vector2 dedo_{0};
};
