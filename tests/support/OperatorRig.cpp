/*
 * Plays the operator against the program's main window by sending Qt events straight to its
 * widgets and reading back what they then hold. The constructor makes the window active first,
 * because focus and key input depend on that. Edit gives the Qt widget behind an area, and the
 * drop, colour and menu helpers start from it. Events go out with sendEvent, so their handlers
 * have run when a helper returns.
 */
#include "tests/support/OperatorRig.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <fstream>

#include <gtest/gtest.h>

#include "app/FileTypes1.h"
#include "tests/support/Wait.h"

FileTypesRegistered::FileTypesRegistered() {
  // Several rigs may be built in one process; the null test keeps the types from being registered
  // twice.
  if (!FileTypes1::pSpecialAny) FileTypes1::_Initialize();
}

OperatorRig::OperatorRig() {
  QWidget* top = DropArea()->Widget()->window();
  top->activateWindow();
  // ASSERT macros return from the function and so cannot stand in a constructor; the failure is
  // recorded and the rig goes on.
  if (!QTest::qWaitForWindowActive(top)) ADD_FAILURE() << "the window did not become active";
}

QPlainTextEdit* OperatorRig::Edit(const Ref<TextArea>& area) const {
  return static_cast<QPlainTextEdit*>(area->Widget());
}

String OperatorRig::File(const char* name, const std::string& bytes) {
  String path = PathOf(name);
  // The temporary stream closes at the end of this statement, before the path is handed out.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

bool OperatorRig::Drop(const QList<QUrl>& files, const QString& text) {
  QMimeData data;
  if (!files.isEmpty()) data.setUrls(files);
  if (!text.isNull()) data.setText(text);
  QWidget* target = Edit(DropArea())->viewport();
  QPoint at = target->rect().center();
  // Climbs to the nearest widget that takes drops, restating the point in each parent's
  // coordinates on the way.
  while (target && !target->acceptDrops()) {
    at = target->mapToParent(at);
    target = target->parentWidget();
  }
  if (!target) return false;
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), enter.dropAction(), &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

bool OperatorRig::DropFiles(std::initializer_list<String> paths) {
  QList<QUrl> urls;
  for (const String& path : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
  return Drop(urls);
}

QColor OperatorRig::TextColor(const Ref<TextArea>& area) const {
  QColor color;
  for (QTextBlock block = Edit(area)->document()->begin(); block.isValid(); block = block.next())
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      QColor here = part.fragment().charFormat().foreground().color();
      // With runs of black, black and red, the third differs and ends the search; empty lines have
      // no runs and do not count.
      if (color.isValid() && here != color) return QColor();
      color = here;
    }
  return color;
}

void OperatorRig::Click(const Ref<RectControl>& control) const {
  QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

void OperatorRig::Leave(const Ref<RectControl>& control) const {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(control->Widget(), &leave);
}

bool OperatorRig::HasFocus(const Ref<RectControl>& control) const {
  return QApplication::focusWidget() == control->Widget();
}

QMenu* OperatorRig::ContextMenu(const Ref<TextArea>& area) const {
  QWidget* viewport = Edit(area)->viewport();
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4), viewport->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(viewport, &request);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
