// Drops onto a control: files of a registered type, dropped text, and nothing else.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FileType.h"
#include "framework/TextArea.h"

namespace {

// Every test starts with an empty folder, a new area and an empty record of drops. A test calls an
// Accept method on the area, passes mime data to Drop, then checks Drop's result, the action Qt
// ended with and the items the handler received.
class DropTargetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto any = New<FileType>();
    any->Name("special/any");
    // The conversion is what registers the type, and setting a property withdraws it again, so it
    // comes after the name. AcceptFileDrop then finds the type by that name in every test of the
    // suite.
    any->Operator_Convert();
  }

  void SetUp() override {
    area = New<TextArea>();
    area->DropObject.Set([this](Ref<RectControl> control, Ref<DragItem> item, int32_t) {
      EXPECT_EQ(control.Get(), area.Get());
      // Stored as it comes, nil included, so a text drop adds an entry too.
      dropped.push_back(item->FolderItem());
    });
  }

  QString File(const char* name) {
    QString path = dir.filePath(name);
    std::ofstream(path.toStdString()) << "x";
    return path;
  }

  // Drags the data over the area and drops it, as Qt's drag manager delivers drops;
  // true when the area took the drop.
  bool Drop(QMimeData& data, Qt::DropActions offered = Qt::CopyAction) {
    QWidget* viewport = static_cast<QPlainTextEdit*>(area->Widget())->viewport();
    // For a scroll area such as QPlainTextEdit, drops arrive at the viewport, not at the outer
    // widget. This return and the next leave action as it was.
    if (!viewport->acceptDrops()) return false;
    QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // Read after the event was delivered, because the receiver may change the action while
    // handling it.
    action = drop.dropAction();
    return drop.isAccepted();
  }

  QTemporaryDir dir;
  Qt::DropAction action = Qt::IgnoreAction;
  Ref<TextArea> area;
  std::vector<Ref<FolderItem>> dropped;
};

TEST_F(DropTargetTest, OnlyTheFirstOfSeveralFilesIsPassedOn) {
  area->AcceptFileDrop("special/any");
  QMimeData data;
  // The data holds two files and a text at once, as file managers often supply it. One handler
  // call and an empty area show that neither the second file nor the text got through.
  data.setUrls({QUrl::fromLocalFile(File("first.txt")), QUrl::fromLocalFile(File("second.txt"))});
  data.setText(QStringLiteral("paths as text"));
  EXPECT_TRUE(Drop(data));
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0]->Name(), "first.txt");
  EXPECT_EQ(area->Text(), "");  // a file is not inserted as text
}

// The file stays where it is: a drop that offers to move it is taken as a copy.
TEST_F(DropTargetTest, AFileIsOnlyEverCopied) {
  area->AcceptFileDrop("special/any");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(File("kept.txt"))});
  EXPECT_TRUE(Drop(data, Qt::MoveAction | Qt::CopyAction));
  // Checked before the next Drop, which could overwrite action.
  EXPECT_EQ(action, Qt::CopyAction);
  // With only a move on offer there is no copy to fall back on, so the drop is refused and the
  // count stays at one.
  EXPECT_FALSE(Drop(data, Qt::MoveAction));
  EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(DropTargetTest, FoldersArePassedOnToo) {
  area->AcceptFileDrop("special/any");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(dir.path())});
  EXPECT_TRUE(Drop(data));
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_TRUE(dropped[0]->Directory());
}

TEST_F(DropTargetTest, DroppedTextCarriesNoFileAndIsInsertedWithinTheLimit) {
  area->AcceptTextDrop();
  area->LimitText(4);
  QMimeData data;
  data.setText(QStringLiteral("ABCDEF"));
  Drop(data);
  ASSERT_EQ(dropped.size(), 1u);
  // The nil item is how a handler tells dropped text from a file.
  EXPECT_TRUE(dropped[0].IsNil());
  // Six characters against a limit of 4: the first four go in and "EF" is cut off.
  EXPECT_EQ(area->Text(), "ABCD");
}

TEST_F(DropTargetTest, WhatIsNotAcceptedIsRefused) {
  QMimeData files, text, web;
  files.setUrls({QUrl::fromLocalFile(File("a.txt"))});
  text.setText(QStringLiteral("ABC"));
  web.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
  EXPECT_FALSE(Drop(files));
  EXPECT_FALSE(Drop(text));
  // A type name that was never registered admits no file, and setting it raises no error.
  area->AcceptFileDrop("no/such-type");
  EXPECT_FALSE(Drop(files));
  area->AcceptFileDrop("special/any");
  EXPECT_FALSE(Drop(text));
  // special/any admits every item, but a web address names no local file, so there is no item to
  // pass on.
  EXPECT_FALSE(Drop(web));

  auto textOnly = New<TextArea>();
  // Drop works on the member area, so the new control has to take its place to be the target.
  std::swap(area, textOnly);
  area->AcceptTextDrop();
  EXPECT_FALSE(Drop(files));
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(area->Text(), "");
}

}  // namespace
