// Small helpers the windows share.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "lexicon/data_files.h"
#include "state/state.h"

namespace kelvor::app {

// Runs a function when a mouse button is released over a widget: the click
// of the labels and pictures that serve as buttons.
class MouseUpFilter : public QObject {
 public:
  MouseUpFilter(QWidget* target, std::function<void(Qt::MouseButton)> action)
      : QObject(target), action_(std::move(action)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->rect().contains(mouse->position().toPoint())) action_(mouse->button());
      return true;
    }
    return false;
  }

 private:
  std::function<void(Qt::MouseButton)> action_;
};

// The key presses that the watched widgets of a window received, so that a
// key-up handler acts only on the release of a key whose press went to the
// same widget. The release of a key that closed a message box lands in the
// window below: it was never pressed there and does nothing. A command runs
// with the modifiers held at the press, so Ctrl+T translates also when Ctrl
// is let go before the T.
class KeyPresses {
 public:
  // Call for every KeyPress, KeyRelease and FocusOut event of a watched
  // widget. Returns the modifiers of the matching press at a key's release;
  // nothing for other events and for a release without its press.
  std::optional<Qt::KeyboardModifiers> Track(QObject* widget, QEvent* event) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) pressed_[{widget, key->key()}] = key->modifiers();
        return std::nullopt;
      }
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return std::nullopt;
        auto it = pressed_.find({widget, key->key()});
        if (it == pressed_.end()) return std::nullopt;
        const Qt::KeyboardModifiers modifiers = it->second;
        pressed_.erase(it);
        return modifiers;
      }
      case QEvent::FocusOut:
        // A key still held when the focus leaves belongs to another widget
        // by the time it is released.
        for (auto it = pressed_.begin(); it != pressed_.end();) {
          it = it->first.first == widget ? pressed_.erase(it) : std::next(it);
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

 private:
  std::map<std::pair<QObject*, int>, Qt::KeyboardModifiers> pressed_;
};

inline void OnClick(QWidget* widget, std::function<void()> action) {
  new MouseUpFilter(widget, [action = std::move(action)](Qt::MouseButton) { action(); });
}

// A window whose Form_Activate runs each time it becomes the active window:
// once for every show (also where no window manager activates the window),
// and again whenever the user comes back to it from another window.
template <class Base>
class ActivatingWindow : public Base {
 public:
  using Base::Base;
  virtual void Form_Activate() = 0;
  // True during the Form_Activate that follows a show of the window, false
  // when the user comes back to a window already shown.
  bool FirstActivationSinceShow() const { return first_since_show_; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) {
      if (activated_since_show_) {
        Form_Activate();
      } else {
        activated_since_show_ = true;
        RunPendingShowActivation();
      }
    }
    return Base::event(e);
  }
  void showEvent(QShowEvent* e) override {
    Base::showEvent(e);
    if (e->spontaneous()) return;
    activated_since_show_ = false;
    show_activation_pending_ = true;
    QTimer::singleShot(0, this, [this] { RunPendingShowActivation(); });
  }

 private:
  void RunPendingShowActivation() {
    if (!show_activation_pending_ || !this->isVisible()) return;
    show_activation_pending_ = false;
    first_since_show_ = true;
    Form_Activate();
    first_since_show_ = false;
  }

  bool first_since_show_ = false;
  bool activated_since_show_ = false;
  bool show_activation_pending_ = false;
};

// The engine procedures the windows call. Tests may replace any of them (the
// data loaders in particular) with their own.
struct EngineCalls {
  std::function<LoadStatus(State&)> LoadInterfaceTexts;
  std::function<LoadStatus(State&)> LoadDictionaries;
  std::function<void(State&)> InitWordLists;
  std::function<void(State&)> TranslateText;
  std::function<void(State&)> WriteTranslation;
  std::function<void(State&)> LookUpWord;
  std::function<void(State&)> AnalyseWordForm;
  std::function<void(State&)> AnalyseEnglishWordForm;
  // The engine as built.
  static EngineCalls Real();
};

// Where the program finds and keeps its files.
struct Folders {
  std::string program;  // the dictionaries, the word files, Kelvor.mph
  std::string user;     // the user databases
};

}  // namespace kelvor::app
