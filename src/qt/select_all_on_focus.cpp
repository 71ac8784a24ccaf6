#include "qt/select_all_on_focus.hpp"

#include <QFocusEvent>
#include <QLineEdit>

namespace calvetor {

SelectAllOnFocus::SelectAllOnFocus(QLineEdit* box) : QObject(box), box_(box) {
  box_->installEventFilter(this);
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
          selectOnRelease_ = true;
          break;
        // The focus comes back from a menu or another window without
        // having moved inside this one: the user's selection stays.
        case Qt::PopupFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::MenuBarFocusReason:
          break;
        default:
          box_->selectAll();
          break;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (selectOnRelease_) {
        selectOnRelease_ = false;
        box_->selectAll();
      }
      break;
    case QEvent::FocusOut:
      selectOnRelease_ = false;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace calvetor
