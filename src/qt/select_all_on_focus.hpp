#pragma once

#include <QObject>

class QLineEdit;

namespace calvetor {

// Selects a line edit's whole text whenever the focus moves into it, so that
// what the user types next replaces the old text. A mouse click counts too:
// its selection is made when the button is released, after QLineEdit has
// placed the cursor under the pointer.
class SelectAllOnFocus : public QObject {
  Q_OBJECT

 public:
  explicit SelectAllOnFocus(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* box_;
  bool selectOnRelease_ = false;
};

}  // namespace calvetor
