/*
 * Draws one ad at a time over the scene with a fixed set of child elements, made once and refilled
 * with each ad's textures and texts. The optional presentation governs the rest: Open fills it,
 * the per-frame update lays out the parts while it is set, and Close or an expired owner empties
 * it. Showing the children and withholding input go with it, so a new way out must undo both. The
 * same update has the network give its due answers, whether or not an ad is up.
 */
#include "platform/ads/AdLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace platform::ads {

namespace {

// ---- Layout on a 1280 x 720 screen, scaled to fit the real one -----------------------------
constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
constexpr Vector2 kCard{760, 540};
constexpr Vector2 kPictureBox{600, 270};
constexpr float kPictureCentreY = 40;  // above the card's centre
constexpr float kTitleY = 215;         // above the card's centre
constexpr float kBodyY = -150;
constexpr int kTitleFont = 40, kBodyFont = 22, kCaptionFont = 24;
constexpr float kPictureCaptionShare = 0.45f;  // of the picture's height
constexpr Vector2 kCloseButton{64, 64};
constexpr Vector2 kSkipButton{210, 58};
constexpr float kMargin = 24;
constexpr float kBarHeight = 10;
// The video's picture slides in, then sways and bobs for as long as it runs.
constexpr double kSlideIn = 0.8;  // s
constexpr float kSway = 24, kBob = 7, kPulse = 0.04f;

// The smaller ratio wins, so the layout fits both ways: 1920 x 1080 gives 1.5, while 1024 x 768
// gives 0.8 from its width.
float Scale() {
  return std::min(static_cast<float>(Screen::Width()) / kReferenceWidth,
                  static_cast<float>(Screen::Height()) / kReferenceHeight);
}

Vector2 ScreenCentre() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

Rect Around(Vector2 centre, Vector2 size) { return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y}; }

// The picture's size fitting the box, its proportions kept.
Vector2 Fitted(const Texture& t, Vector2 box) {
  // A texture with no size takes the whole box, which also keeps the division below away from
  // zero.
  if (t.width <= 0 || t.height <= 0) return box;
  // An 800 x 400 picture in the 600 x 270 box gets min(0.75, 0.675) and comes out 540 x 270.
  const float k = std::min(box.x / static_cast<float>(t.width), box.y / static_cast<float>(t.height));
  return {t.width * k, t.height * k};
}

template <class T>
T* Part(SceneObject& parent, const char* name, int depth) {
  auto* element = Objects::Create(name, &parent)->AddComponent<T>();
  element->depth = depth;
  return element;
}

void Place(ScreenText* text, Vector2 point, int font_size) {
  text->pixel_offset = point;
  // On a very small screen the scaled size truncates to 0, so it is held at 1 or more.
  text->font_size = std::max(1, font_size);
}

}  // namespace

AdLayer::~AdLayer() {
  // Input is withheld outside this object, so a layer destroyed with an ad up has to give it back.
  if (shown_) Input::SetWithheld(false);
  AdNetwork::LayerGone();
}

void AdLayer::OnCreate() {
  SceneObject& o = object();
  parts_.backdrop = Part<ScreenImage>(o, "AdBackdrop", kDepth);
  parts_.panel = Part<ScreenImage>(o, "AdPanel", kDepth + 1);
  parts_.picture = Part<ScreenImage>(o, "AdPicture", kDepth + 2);
  parts_.bar = Part<ScreenImage>(o, "AdTimeLeft", kDepth + 2);
  parts_.picture_caption = Part<ScreenText>(o, "AdPictureCaption", kDepth + 3);
  parts_.title = Part<ScreenText>(o, "AdTitle", kDepth + 3);
  parts_.body = Part<ScreenText>(o, "AdBody", kDepth + 3);
  parts_.button = Part<ScreenImage>(o, kButtonName, kDepth + 3);
  parts_.caption = Part<ScreenText>(o, "AdButtonCaption", kDepth + 4);
  for (ScreenText* t : {parts_.picture_caption, parts_.title, parts_.body, parts_.caption}) {
    t->text_anchor = TextAnchor::middle_center;
    t->alignment = TextAlignment::center;
  }
  Show(false);
}

void AdLayer::OnUpdate() {
  // Runs ahead of the early return, since loads must be answered with no ad up. An answer may
  // itself present an ad, which is then laid out in this same frame.
  AdNetwork::Deliver(Time::UnscaledTime());
  if (!shown_) return;
  // With the owner gone there is nobody to tell, so neither callback runs.
  if (shown_->owner.expired()) {
    shown_.reset();
    Show(false);
    Input::SetWithheld(false);
    return;
  }
  shown_for_ += Time::UnscaledDeltaTime();
  const bool video = shown_->format == AdFormat::rewarded_video;
  if (video && shown_for_ >= AdNetwork::kVideoLength) {
    Close(true);
    // Close has emptied the presentation, which Lay would go on to read.
    return;
  }
  Lay();
  // Tested after the layout, so the touch is compared with where the button stands this frame.
  if (ButtonReleased()) Close(false);
}

void AdLayer::Open(AdNetwork::Presentation presentation) {
  shown_ = std::move(presentation);
  shown_for_ = 0;
  const AdCreative& c = shown_->creative;
  parts_.backdrop->texture = c.backdrop;
  parts_.panel->texture = c.panel;
  parts_.picture->texture = c.picture;
  parts_.picture->color = c.picture_color;
  parts_.bar->texture = c.bar;
  // Halved because 0.5 is an image's own look: an accent channel of 1 becomes 0.5 and tints the
  // white bar at full strength.
  parts_.bar->color = Color{c.accent.r * 0.5f, c.accent.g * 0.5f, c.accent.b * 0.5f, 0.5f};
  parts_.button->texture = c.button;
  parts_.picture_caption->text = c.picture_caption;
  parts_.title->text = c.title;
  parts_.title->color = c.accent;
  parts_.body->text = c.body;
  const bool video = shown_->format == AdFormat::rewarded_video;
  parts_.caption->text = video ? c.skip_caption : c.close_caption;
  parts_.caption->color = c.button_text;
  Show(true);
  Input::SetWithheld(true);
  // Must follow Show, which turns on every child; Lay then hides the bar of an interstitial and
  // its close button until that is due.
  Lay();
}

// The ad leaves the screen before its owner hears of it, so a handler may show the next.
void AdLayer::Close(bool watched) {
  // Moved into a local first, so the callbacks outlive the reset and a handler that opens another
  // ad does not overwrite them.
  AdNetwork::Presentation p = std::move(*shown_);
  shown_.reset();
  Show(false);
  Input::SetWithheld(false);
  if (watched && p.watched && !p.owner.expired()) p.watched();
  // The owner is checked again because the watched handler may have released it.
  if (p.closed && !p.owner.expired()) p.closed();
}

void AdLayer::Show(bool shown) {
  for (Transform* child : object().transform().Children()) child->object().SetActive(shown);
}

void AdLayer::Lay() {
  const float s = Scale();
  const Vector2 c = ScreenCentre();
  const bool video = shown_->format == AdFormat::rewarded_video;
  const float t = static_cast<float>(shown_for_);
  parts_.backdrop->pixel_inset = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  const Rect card = Around(c, kCard * s);
  parts_.panel->pixel_inset = card;

  Vector2 picture_centre{c.x, c.y + kPictureCentreY * s};
  float zoom = 1 + kPulse * std::sin(t * 0.9f);
  if (video) {
    const float in = static_cast<float>(std::min(1.0, shown_for_ / kSlideIn));
    // Fast at first, then slowing: at 0.4 s the slide is half through its time, eased is 0.75, and
    // the picture is a quarter of the card's width left of its place, sway aside.
    const float eased = 1 - (1 - in) * (1 - in);
    picture_centre.x += (1 - eased) * -card.width + kSway * s * std::sin(t * 1.6f);
    picture_centre.y += kBob * s * std::sin(t * 3.1f);
  } else {
    zoom = 1 + kPulse * 0.5f * std::sin(t * 2.0f);
  }
  const Rect picture = Around(picture_centre, Fitted(parts_.picture->texture, kPictureBox * s) * zoom);
  parts_.picture->pixel_inset = picture;
  Place(parts_.picture_caption, picture.Center(), static_cast<int>(picture.height * kPictureCaptionShare));

  Place(parts_.title, {c.x, c.y + kTitleY * s}, static_cast<int>(kTitleFont * s));
  Place(parts_.body, {c.x, c.y + kBodyY * s}, static_cast<int>(kBodyFont * s));

  // Falls from 1 to 0 over the video: after 3.75 s of 15 it is 0.75, so at scale 1 the bar is 534
  // of its 712 units wide.
  const float left = video ? static_cast<float>(1 - shown_for_ / AdNetwork::kVideoLength) : 0;
  const float bar_width = card.width - 2 * kMargin * s;
  parts_.bar->pixel_inset = {card.x + kMargin * s, card.y + kMargin * s, bar_width * left, kBarHeight * s};
  parts_.bar->object().SetActive(video);

  const Vector2 size = (video ? kSkipButton : kCloseButton) * s;
  // Heights grow upwards here, so the skip button sits at the card's lower right, clear of the
  // bar, and the close button at its upper right.
  const Vector2 button_centre = video ? Vector2{card.XMax() - kMargin * s - size.x * 0.5f,
                                                card.y + (2 * kMargin + kBarHeight) * s + size.y * 0.5f}
                                      : Vector2{card.XMax() - kMargin * s - size.x * 0.5f,
                                                card.YMax() - kMargin * s - size.y * 0.5f};
  parts_.button->pixel_inset = Around(button_centre, size);
  Place(parts_.caption, button_centre, static_cast<int>(kCaptionFont * s));
  const bool button = video || shown_for_ >= AdNetwork::kCloseButtonAfter;
  parts_.button->object().SetActive(button);
  parts_.caption->object().SetActive(button);
}

bool AdLayer::ButtonReleased() const {
  // While the close button is still hidden, letting go over its place does nothing.
  if (!parts_.button->Shown()) return false;
  for (const Touch& touch : Input::AllTouches()) {
    if (touch.phase == TouchPhase::ended && parts_.button->HitTest(touch.position)) return true;
  }
  return false;
}

}  // namespace platform::ads
