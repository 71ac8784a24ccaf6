#pragma once

#include <QPushButton>

namespace calvetor {

// A push button whose caption breaks onto further lines when it is wider
// than the button, instead of being cut off at both ends.
class WrappingPushButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace calvetor
