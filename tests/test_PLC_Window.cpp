// The main window as the program builds it: its class, its twelve controls with their
// design values, and its listener, on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/ClassRegistry.h"
#include "tests/support/MainWindow.h"
#include "window/PLC_WindowDesign.h"
#include "window/mServerSocket.h"

namespace {

using WindowClass = class PLC_Window;

// A new fixture is built for each test, with its own rig. The reference is initialised from the
// rig, so it must stay declared after it, and it is valid only as long as the rig holds the
// window.
class PLC_WindowTest : public testing::Test {
 protected:
  MainWindowRig rig;
  WindowClass& window = *rig.window;
};

// The defaulted comparison lets one EXPECT_EQ check the four values together.
struct Geometry {
  int left, top, width, height;
  bool operator==(const Geometry&) const = default;
};

// The values fill Geometry by position and are all integers, so the order here must match the
// fields; the compiler would not notice two that were swapped.
Geometry GeometryOf(const Ref<RectControl>& control) {
  return {control->Left(), control->Top(), control->Width(), control->Height()};
}

// GoogleTest finds this function through the namespace of Geometry, so it has to stay in the same
// one. Without it a failed comparison would print bytes instead of the four numbers.
void PrintTo(const Geometry& g, std::ostream* os) {
  *os << "{" << g.left << ", " << g.top << ", " << g.width << ", " << g.height << "}";
}

// Splits a colour written as 0xRRGGBB: 0x0000FF gives red 0, green 0 and blue 255.
QColor Rgb(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

TEST_F(PLC_WindowTest, HoldsExactlyTheTwelveControlsUnderTheirNamesAndClasses) {
  struct Expected {
    const char* name;
    // A reference, because type_info objects cannot be copied; those that typeid yields live until
    // the program ends.
    const std::type_info& type;
  };
  const Expected expected[] = {
      {"CopyrightLabel", typeid(Label)},    {"LocalIPField", typeid(Label)}, {"LocalAddressLabel", typeid(Label)},
      {"PortField", typeid(Label)},         {"PortLabel", typeid(Label)},    {"TelegramBox", typeid(TextArea)},
      {"ClearButton", typeid(PushButton)},  {"BeepBox", typeid(CheckBox)},
      {"mServerSocket", typeid(class PLC_Window::mServerSocket)},
      {"DropFileArea", typeid(TextArea)},   {"SendButton", typeid(PushButton)}, {"LifeBox", typeid(CheckBox)}};
  // Fatal, because the loop asks for the indices 0 to 11 and the table has just as many rows.
  ASSERT_EQ(window.ControlCount(), 12);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(expected[i].name);
    Ref<Object> control = window.Control(i);
    // Position and name must lead to the same control, so the order of the table is checked along
    // with the names.
    EXPECT_EQ(window._ControlByName(expected[i].name), control);
    // Dereferencing makes typeid report the class of the object itself rather than that of the
    // reference. The listener must therefore be the window's nested class; its base cServerSocket
    // would not match.
    EXPECT_EQ(typeid(*control.Get()), expected[i].type);
  }
  // A name that no control bears gives nil, so the lookups above cannot pass on a function that
  // answers whatever it is asked.
  EXPECT_EQ(window._ControlByName("Label1"), nullptr);
}

TEST_F(PLC_WindowTest, EachAccessorReturnsItsOwnControlTheSameEachTime) {
  struct Accessor {
    const char* name;
    // The accessors return references to different classes. Each lambda converts its result to
    // Ref<Object>, and as it captures nothing it fits a plain function pointer, so one table can
    // hold them all.
    Ref<Object> (*get)(WindowClass&);
  };
  const Accessor accessors[] = {
      {"CopyrightLabel", [](WindowClass& w) -> Ref<Object> { return w.CopyrightLabel(); }},
      {"LocalIPField", [](WindowClass& w) -> Ref<Object> { return w.LocalIPField(); }},
      {"LocalAddressLabel", [](WindowClass& w) -> Ref<Object> { return w.LocalAddressLabel(); }},
      {"PortField", [](WindowClass& w) -> Ref<Object> { return w.PortField(); }},
      {"PortLabel", [](WindowClass& w) -> Ref<Object> { return w.PortLabel(); }},
      {"TelegramBox", [](WindowClass& w) -> Ref<Object> { return w.TelegramBox(); }},
      {"ClearButton", [](WindowClass& w) -> Ref<Object> { return w.ClearButton(); }},
      {"BeepBox", [](WindowClass& w) -> Ref<Object> { return w.BeepBox(); }},
      {"mServerSocket", [](WindowClass& w) -> Ref<Object> { return w.mServerSocket(); }},
      {"DropFileArea", [](WindowClass& w) -> Ref<Object> { return w.DropFileArea(); }},
      {"SendButton", [](WindowClass& w) -> Ref<Object> { return w.SendButton(); }},
      {"LifeBox", [](WindowClass& w) -> Ref<Object> { return w.LifeBox(); }}};
  for (const Accessor& accessor : accessors) {
    SCOPED_TRACE(accessor.name);
    Ref<Object> first = accessor.get(window);
    EXPECT_TRUE(first);
    // Comparing with the lookup by name catches an accessor that returns its neighbour.
    EXPECT_EQ(first, window._ControlByName(accessor.name));
    // A second call must give the same object, not a newly made one.
    EXPECT_EQ(first, accessor.get(window));
  }
}

TEST_F(PLC_WindowTest, AnAccessorOnANilWindowRaisesNilObjectException) {
  // A default Ref holds no object; the call through it must throw instead of reaching a member
  // with a null pointer.
  Ref<WindowClass> none;
  EXPECT_THROW(none->TelegramBox(), NilObjectException);
}

TEST_F(PLC_WindowTest, TheAccessorReturnsTheOpenWindowAndOpensNothingAgain) {
  // Taken before the accessor is called, so that a second opening would show as a changed counter
  // or as more than twelve controls.
  int32_t counter = CurSocketOf(window);
  // This is a function that shares its name with the class, which is why the class is written with
  // the keyword class elsewhere in these tests.
  EXPECT_EQ(PLC_Window(), rig.window);
  EXPECT_EQ(window.ControlCount(), 12);
  EXPECT_EQ(CurSocketOf(window), counter);
}

TEST_F(PLC_WindowTest, OpensAtTheDesignSizeWithTitleLimitsAndBoxes) {
  QMainWindow* qt = window.Widget();
  EXPECT_EQ(window.Width(), 600);
  EXPECT_EQ(window.Height(), 360);
  EXPECT_EQ(window.ContentArea()->size(), QSize(600, 360));
  EXPECT_TRUE(qt->isVisible());
  EXPECT_EQ(qt->windowTitle(), "Tarvenmoor");
  // The limits sit on the content area and not on the main window, so they apply to the space the
  // controls share, without the frame.
  EXPECT_EQ(window.ContentArea()->minimumSize(), QSize(600, 360));
  EXPECT_EQ(window.ContentArea()->maximumSize(), QSize(32000, 32000));
  for (Qt::WindowType box : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_TRUE(qt->windowFlags().testFlag(box)) << box;
  // The mask removes the button hints and leaves the kind of window: an ordinary top-level one,
  // neither dialog nor tool.
  EXPECT_EQ(qt->windowFlags() & Qt::WindowType_Mask, Qt::Window);

  // Asks for less than the minimum; the content must stay at 600 by 360 and the window's own Width
  // must agree with it.
  qt->resize(300, 200);
  EXPECT_EQ(window.ContentArea()->size(), QSize(600, 360));
  EXPECT_EQ(window.Width(), 600);
}

struct LabelCase {
  const char* name;
  Geometry geometry;
  QString text;  // the design's; the two value labels are filled in when the window opens
  Qt::Alignment align;
  int color;
  bool transparent;
  int pixelSize;
};

TEST_F(PLC_WindowTest, TheLabelsStandAsDesigned) {
  const LabelCase cases[] = {
      {"CopyrightLabel", {0, 341, 600, 20}, QString::fromUtf8(MakersNotice), Qt::AlignHCenter, 0x909090, true, 12},
      {"LocalIPField", {384, 5, 115, 21}, {}, Qt::AlignLeft, 0x0000FF, false, 14},
      {"LocalAddressLabel", {295, 5, 87, 21}, "Local Address", Qt::AlignRight, 0x000000, true, 12},
      {"PortField", {533, 5, 55, 21}, {}, Qt::AlignLeft, 0x0000FF, false, 14},
      {"PortLabel", {502, 5, 26, 21}, "Port", Qt::AlignRight, 0x000000, true, 12}};
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Label> label = window._ControlByName(c.name).As<Label>();
    auto* qt = static_cast<QLabel*>(label->Widget());
    EXPECT_EQ(GeometryOf(label), c.geometry);
    // An entry given as {} is a null QString and skips this check. An empty literal would not be
    // null and would be compared.
    if (!c.text.isNull()) {
      EXPECT_EQ(qt->text(), c.text);
    }
    // The mask drops the vertical flags, so only the horizontal alignment is compared with the
    // table.
    EXPECT_EQ(qt->alignment() & Qt::AlignHorizontal_Mask, c.align);
    EXPECT_EQ(qt->palette().color(QPalette::WindowText), Rgb(c.color));
    EXPECT_EQ(label->Transparent(), c.transparent);
    // A label that is not transparent paints the window's own background.
    EXPECT_EQ(qt->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    EXPECT_FALSE(qt->wordWrap());
    EXPECT_EQ(qt->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(label->Name(), c.name);
    EXPECT_EQ(label->Index(), INT32_MIN);
    EXPECT_TRUE(qt->isVisible());
    EXPECT_TRUE(qt->isEnabled());
    EXPECT_TRUE(qt->toolTip().isEmpty());
    EXPECT_EQ(qt->font().family(), "Arial");
    EXPECT_EQ(qt->font().pixelSize(), c.pixelSize);
    // font() repeats the family that was asked for, while QFontInfo tells which one is really
    // used. Arial must resolve to Liberation Sans, so this check depends on the fonts installed on
    // the machine.
    EXPECT_EQ(QFontInfo(qt->font()).family(), "Liberation Sans");
    EXPECT_FALSE(qt->font().bold() || qt->font().italic() || qt->font().underline());
  }
  // The footer reaches one unit below the window's lower edge.
  EXPECT_EQ(window.CopyrightLabel()->Top() + window.CopyrightLabel()->Height(), 361);
}

// scrollBars stands for three settings at once: both scroll bar policies and the line wrap.
struct TextAreaCase {
  const char* name;
  Geometry geometry;
  bool scrollBars;
  const char* helpTag;
  bool readOnly;
  int limit;
};

TEST_F(PLC_WindowTest, TheTextAreasStandAsDesigned) {
  const TextAreaCase cases[] = {
      {"TelegramBox", {12, 31, 576, 237}, true, "Telegram traffic monitor", true, 0},
      {"DropFileArea", {12, 272, 576, 68}, false, "Telegram file drop area", false, 255}};
  for (const TextAreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<TextArea> area = window._ControlByName(c.name).As<TextArea>();
    auto* qt = static_cast<QPlainTextEdit*>(area->Widget());
    EXPECT_EQ(GeometryOf(area), c.geometry);
    EXPECT_EQ(qt->isReadOnly(), c.readOnly);
    EXPECT_EQ(area->LimitText(), c.limit);
    EXPECT_EQ(qt->horizontalScrollBarPolicy(), c.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(qt->verticalScrollBarPolicy(), c.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // With scroll bars long lines run on and can be scrolled to; without them they must wrap at
    // the width of the area or their ends would be out of reach.
    EXPECT_EQ(qt->lineWrapMode(), c.scrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(qt->toolTip(), c.helpTag);
    EXPECT_NE(qt->frameShape(), QFrame::NoFrame);
    // Tab moves the focus on instead of typing a tab character. The next two checks add that Tab
    // does not stop at the area, while a click does give it the focus.
    EXPECT_TRUE(qt->tabChangesFocus());
    EXPECT_FALSE(qt->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(qt->focusPolicy() & Qt::ClickFocus);
    EXPECT_EQ(qt->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(qt->palette().color(QPalette::Base), QColor(Qt::white));
    // White on the white base: the background of a selection disappears while the inactive colours
    // apply.
    EXPECT_EQ(qt->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::white));
    EXPECT_EQ(qt->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(area->Name(), c.name);
    EXPECT_EQ(area->Index(), INT32_MIN);
    EXPECT_TRUE(qt->isVisible());
    EXPECT_EQ(qt->font().family(), "Courier");
    EXPECT_EQ(qt->font().pixelSize(), 12);
    EXPECT_EQ(QFontInfo(qt->font()).family(), "Liberation Mono");
  }
  EXPECT_TRUE(window.DropFileArea()->Text().empty());
  // With undo on, the document would also keep a history of the entries inserted into the monitor.
  EXPECT_FALSE(static_cast<QPlainTextEdit*>(window.TelegramBox()->Widget())->document()->isUndoRedoEnabled());
}

// Buttons and boxes share one table type, but each group has its own loop because the Qt class and
// the checks differ.
TEST_F(PLC_WindowTest, TheButtonsAndBoxesStandAsDesigned) {
  struct Case {
    const char* name;
    Geometry geometry;  // the buttons are 20 high once the window has opened
    const char* caption;
  };
  const Case buttons[] = {{"ClearButton", {12, 5, 76, 20}, "Clear"}, {"SendButton", {97, 5, 76, 20}, "Send"}};
  for (const Case& c : buttons) {
    SCOPED_TRACE(c.name);
    Ref<PushButton> button = window._ControlByName(c.name).As<PushButton>();
    auto* qt = static_cast<QPushButton*>(button->Widget());
    EXPECT_EQ(GeometryOf(button), c.geometry);
    EXPECT_EQ(qt->text(), c.caption);
    // A default or auto-default button can answer Enter without having the focus; neither button
    // may be one.
    EXPECT_FALSE(qt->isDefault() || qt->autoDefault());
    EXPECT_FALSE(button->Cancel());
    EXPECT_FALSE(qt->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(QFontInfo(qt->font()).family(), "Liberation Sans");
    EXPECT_EQ(qt->font().pixelSize(), 12);
    EXPECT_TRUE(qt->isVisible());
  }
  const Case boxes[] = {{"BeepBox", {238, 5, 50, 22}, "Beep"}, {"LifeBox", {189, 5, 43, 22}, "Life"}};
  for (const Case& c : boxes) {
    SCOPED_TRACE(c.name);
    Ref<CheckBox> box = window._ControlByName(c.name).As<CheckBox>();
    auto* qt = static_cast<QCheckBox*>(box->Widget());
    EXPECT_EQ(GeometryOf(box), c.geometry);
    EXPECT_EQ(qt->text(), c.caption);
    EXPECT_TRUE(box->Value());
    // State and Value describe the same tick: 1 goes with true, and both boxes start checked.
    EXPECT_EQ(box->State(), 1);
    EXPECT_FALSE(qt->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(QFontInfo(qt->font()).family(), "Liberation Sans");
    EXPECT_EQ(qt->font().pixelSize(), 12);
    EXPECT_TRUE(qt->isVisible());
  }
}

// Legible at the design size: no caption or text is cut by its control.
TEST_F(PLC_WindowTest, EveryTextFitsItsControl) {
  for (const char* name : {"CopyrightLabel", "LocalIPField", "LocalAddressLabel", "PortField", "PortLabel"}) {
    auto* qt = static_cast<QLabel*>(window._ControlByName(name).As<Label>()->Widget());
    // The size hint is the room Qt wants for the text in the font in use, so a changed font or
    // caption can fail here though the geometry is untouched.
    EXPECT_LE(qt->sizeHint().width(), qt->width()) << name;
    EXPECT_LE(qt->fontMetrics().height(), qt->height()) << name;
  }
  for (const char* name : {"ClearButton", "SendButton"}) {
    auto* qt = static_cast<QPushButton*>(window._ControlByName(name).As<PushButton>()->Widget());
    // Keeps 8 pixels of the width and 2 of the height free of text. At 76 by 20 the caption may be
    // at most 68 wide and the font 18 high.
    EXPECT_LE(qt->fontMetrics().horizontalAdvance(qt->text()), qt->width() - 8) << name;
    EXPECT_LE(qt->fontMetrics().height(), qt->height() - 2) << name;
  }
  for (const char* name : {"BeepBox", "LifeBox"}) {
    auto* qt = static_cast<QCheckBox*>(window._ControlByName(name).As<CheckBox>()->Widget());
    QStyleOptionButton option;
    option.initFrom(qt);
    // A check box also has to fit its indicator, so the style is asked for the rectangle left to
    // the caption. The option carries the widget's present state and size into that question.
    QRect caption = qt->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, qt);
    EXPECT_LE(qt->fontMetrics().horizontalAdvance(qt->text()), caption.width()) << name;
    EXPECT_LE(qt->sizeHint().height(), qt->height()) << name;
  }
}

TEST_F(PLC_WindowTest, TheListenerHasItsDesignValues) {
  // The length 4 is given because the values contain zero bytes, at which a plain literal would
  // end. They are written high byte first: 1F 40 is 8000, and hexadecimal 14 is 20, as the getters
  // below confirm.
  std::string expected = "Port " + std::string("\x00\x00\x1F\x40", 4) + "MinimumSocketsAvailable " +
                         std::string("\x00\x00\x00\x02", 4) + "MaximumSocketsConnected " +
                         std::string("\x00\x00\x00\x14", 4);
  // 5 + 4 for the port, then 24 + 4 for each of the other two, makes 65. This guards the expected
  // string itself before it is compared.
  ASSERT_EQ(expected.size(), 65u);
  EXPECT_EQ(ListenerDesign().Bytes(), expected);
  Ref<cServerSocket> listener = window.mServerSocket();
  // The design string is one thing and the live listener another; the getters show that the values
  // reached the object.
  EXPECT_EQ(listener->Port(), 8000);
  EXPECT_EQ(listener->MinimumSocketsAvailable(), 2);
  EXPECT_EQ(listener->MaximumSocketsConnected(), 20);
}

TEST_F(PLC_WindowTest, TheListenerIsHeldThroughItsPaneChildInterface) {
  // The cast goes from the listener to an interface beside its base class and is checked at run
  // time; a listener without that interface would give null.
  auto* listener = dynamic_cast<_PaneChild*>(window.mServerSocket().Get());
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(listener->Window(), rig.window);
  // 8 is the listener's place among the twelve controls, counted from 0, so moving a control ahead
  // of it changes this number.
  EXPECT_EQ(listener->_Index(), 8);
}

TEST(PLC_WindowClass, IsRegisteredWithItsMembersInOrder) {
  const ClassInfo* info = FindClass("PLC_Window.PLC_Window");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->base, "Window");
  const char* operations[] = {"Layout",
                              "CreateControls",
                              "_CreateControls0",
                              "CopyrightLabel",
                              "LocalIPField",
                              "LocalAddressLabel",
                              "PortField",
                              "PortLabel",
                              "TelegramBox",
                              "ClearButton",
                              "BeepBox",
                              "mServerSocket",
                              "DropFileArea",
                              "SendButton",
                              "LifeBox",
                              "TelegramBox_ConstructContextualMenu",
                              "TelegramBox_ContextualMenuAction",
                              "TelegramBox_KeyDown",
                              "ClearButton_Action",
                              "ClearButton_MouseExit",
                              "BeepBox_MouseExit",
                              "BeepBox_Action",
                              "mServerSocket_AddSocket",
                              "DropFileArea_Open",
                              "DropFileArea_DropObject",
                              "DropFileArea_ConstructContextualMenu",
                              "DropFileArea_ContextualMenuAction",
                              "DropFileArea_KeyDown",
                              "DropFileArea_TextChange",
                              "SendButton_Action",
                              "SendButton_MouseExit",
                              "LifeBox_MouseExit",
                              "LifeBox_Action",
                              "Event_Open",
                              "Event_Close",
                              "Event_Resized",
                              "Event_Resizing",
                              "OpenTelegramFile",
                              "SendTelegram"};
  // 39 methods and one property. The check is fatal because the loop and the checks after it reach
  // into the list by index.
  ASSERT_EQ(info->members.size(), 40u);
  for (size_t i = 0; i < 39; ++i) {
    const ClassMember& member = info->members[i];
    EXPECT_EQ(member.name, operations[i]);
    EXPECT_EQ(member.kind, ClassMember::Kind::Method) << member.name;
    EXPECT_EQ(member.scope, Scope::Public) << member.name;
    // The comparison yields true for one name alone, so it also fails if another method becomes
    // hidden.
    EXPECT_EQ(member.hidden, member.name == "_CreateControls0") << member.name;
  }
  // The property comes after the methods, at index 39, and is the one member here that is not
  // public.
  const ClassMember& counter = info->members[39];
  EXPECT_EQ(counter.name, "curSocket");
  EXPECT_EQ(counter.kind, ClassMember::Kind::Property);
  EXPECT_EQ(counter.type, "Int32");
  EXPECT_EQ(counter.scope, Scope::Protected);
  // Index 15 is TelegramBox_ConstructContextualMenu and 22 is mServerSocket_AddSocket. A name
  // inserted earlier in the list shifts both numbers.
  EXPECT_EQ(info->members[15].type, "Boolean");
  EXPECT_EQ(info->members[22].type, "TCPSocket");
}

// The order of registration counts here too. The three members with a leading underscore are the
// hidden ones, and ownerWindow is the only private one.
TEST(PLC_WindowClass, TheListenerClassIsRegisteredWithItsScopes) {
  const ClassInfo* info = FindClass("PLC_Window.mServerSocket");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->base, "cServerSocket");
  struct Expected {
    const char* name;
    ClassMember::Kind kind;
    Scope scope;
    bool hidden;
  };
  const Expected expected[] = {{"Index", ClassMember::Kind::Property, Scope::Public, false},
                               {"ownerWindow", ClassMember::Kind::Property, Scope::Private, false},
                               {"_SetWindow", ClassMember::Kind::Method, Scope::Public, true},
                               {"Window", ClassMember::Kind::Method, Scope::Public, false},
                               {"_Index", ClassMember::Kind::Method, Scope::Public, true},
                               {"_SetIndex", ClassMember::Kind::Method, Scope::Public, true},
                               {"Constructor", ClassMember::Kind::Method, Scope::Public, false}};
  // The count comes from the table, so a new row needs no second change; it is fatal because the
  // loop indexes both lists.
  ASSERT_EQ(info->members.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(info->members[i].name, expected[i].name);
    EXPECT_EQ(info->members[i].kind, expected[i].kind) << expected[i].name;
    EXPECT_EQ(info->members[i].scope, expected[i].scope) << expected[i].name;
    EXPECT_EQ(info->members[i].hidden, expected[i].hidden) << expected[i].name;
  }
}

TEST(PLC_WindowListener, PaneChildKeepsTheLastWindowAndIndexAndReleasesThemWhenDestroyed) {
  auto first = New<Window>();
  auto second = New<Window>();
  // Weak pointers watch the two windows without keeping them alive, so expired tells when the last
  // owner has let go.
  std::weak_ptr<Window> firstWeak = first.Shared(), secondWeak = second.Shared();
  auto listener = New<class PLC_Window::mServerSocket>();
  EXPECT_EQ(listener->Window(), nullptr);
  listener->_SetWindow(first);
  EXPECT_EQ(listener->Window(), first);
  listener->_SetWindow(second);
  EXPECT_EQ(listener->Window(), second);
  first.Reset();
  second.Reset();
  // The test has given up both of its references. The first window is gone because setting the
  // second made the listener drop it; the second lives on through the listener alone.
  EXPECT_TRUE(firstWeak.expired());
  EXPECT_FALSE(secondWeak.expired());
  listener->_SetIndex(7);
  EXPECT_EQ(listener->_Index(), 7);
  // The public field and the _Index method must show the same value after _SetIndex.
  EXPECT_EQ(listener->Index, 7);
  listener.Reset();
  // Destroying the listener released the last reference to the second window; a listener that kept
  // it would leave the window alive.
  EXPECT_TRUE(secondWeak.expired());
}

}  // namespace
