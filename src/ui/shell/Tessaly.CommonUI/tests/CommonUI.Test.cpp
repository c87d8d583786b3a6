// The drop-down popups: minutes typed as hours and minutes, written back only
// when the user changed them; attachments read again on every opening and
// opened only at https addresses.

#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

#include "Cloud.Attachment.Service.h"
#include "Cloud.Attachment.fm.h"
#include "Dialog.Service.h"
#include "Grid.View.h"
#include "DropDown.Edit.h"
#include "Offscreen.Kit.h"
#include "TimeMask.fm.h"
#include "TimeMask.h"
#include "Widget.Snapshot.h"

namespace {

class CommonUITest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

TEST(MinutesText, MinutesAndTheirHoursAndMinutes)
{
    const struct {
        int64_t minutes;
        const char* text;
    } cases[] = { { 0, "0:00" }, { -90, "-1:30" }, { 605, "10:05" }, { 6000, "100:00" }, { 59, "0:59" }, { -30, "-0:30" }, { 1440, "24:00" } };
    for (const auto& c : cases) {
        EXPECT_EQ(TMinutesText::Of(c.minutes), c.text) << c.minutes;
        EXPECT_EQ(TMinutesText::Minutes(c.text), c.minutes) << c.text;
    }
    // What the mask lets through with parts left blank.
    EXPECT_EQ(TMinutesText::Minutes("5:"), 300);
    EXPECT_EQ(TMinutesText::Minutes("-:30"), -30);
    for (const char* bad : { "1:60", "a:00", "1:2:3", "+1:00", "1:-5" })
        EXPECT_THROW(TMinutesText::Minutes(bad), EConvertError) << bad;

    // A stored value is whole minutes, any fraction cut off toward zero.
    EXPECT_EQ(TMinutesText::OfValue("59.9"), 59);
    EXPECT_EQ(TMinutesText::OfValue("-59.9"), -59);
    EXPECT_EQ(TMinutesText::OfValue("112.5"), 112);
    EXPECT_EQ(TMinutesText::OfValue(""), 0);
    EXPECT_THROW(TMinutesText::OfValue("abc"), EConvertError);
}

class MinutesPopupTest : public CommonUITest {
protected:
    // Opens the popup on a value, types (nothing when null), presses a key
    // (or clicks away when 0) and answers the editor's value and whether it
    // was posted.
    std::pair<QString, bool> Edit(const char* value, const char* typed, int key)
    {
        TDropDownEdit editor;
        TTimeMask mask(&editor, &editor);
        bool posted = false;
        QObject::connect(&editor, &TDropDownEdit::ValuePosted, [&] { posted = true; });
        editor.SetValue(value);
        editor.show();
        editor.DropDown();
        Shown = mask.Form()->Text();
        if (typed)
            mask.Form()->Editor()->setText(typed);
        if (key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(mask.Form()->Editor(), &press);
        } else {
            editor.PopupControl()->parentWidget()->hide();
        }
        EXPECT_FALSE(editor.IsDroppedDown());
        return { editor.Value(), posted };
    }
    QString Shown;
};

TEST_F(MinutesPopupTest, OnlyATimeTheUserChangedAndConfirmedIsWrittenBack)
{
    const struct {
        const char* value;
        const char* shown;
        const char* typed;
        int key;
        const char* after;
        bool posted;
    } cases[] = {
        { "-30", "-0:30", "1:15", Qt::Key_Return, "75", true },
        { "0", "0:00", "-0:30", Qt::Key_Enter, "-30", true },
        { "59.9", "0:59", nullptr, Qt::Key_Return, "59.9", false },  // confirmed unchanged: the stored digits stay
        { "112.5", "1:52", nullptr, Qt::Key_Return, "112.5", false },
        { "6000", "100:00", nullptr, Qt::Key_Return, "6000", false },
        { "112.5", "1:52", "1:53", Qt::Key_Return, "113", true },    // typed: whole minutes
        { "90", "1:30", "2:00", Qt::Key_Escape, "90", false },        // cancelled
        { "90", "1:30", "2:00", 0, "90", false },                     // clicked away
        { "", "0:00", "0:45", Qt::Key_Return, "45", true },
    };
    for (const auto& c : cases) {
        const auto [after, posted] = Edit(c.value, c.typed, c.key);
        EXPECT_EQ(Shown, c.shown) << c.value;
        EXPECT_EQ(after, c.after) << c.value << " " << (c.typed ? c.typed : "");
        EXPECT_EQ(posted, c.posted) << c.value;
    }
}

TEST_F(MinutesPopupTest, TheMaskRefusesWhatIsNotHoursAndMinutesAndBindersAreNotStacked)
{
    TDropDownEdit editor;
    TTimeMask mask(&editor, &editor);
    const QValidator* v = mask.Form()->Editor()->validator();
    for (const char* good : { "0:00", "-12:59", "123:05" }) {
        QString s = good;
        int pos = 0;
        EXPECT_EQ(v->validate(s, pos), QValidator::Acceptable) << good;
    }
    for (const char* bad : { "1:60", "1:5x", "--1:00", "1.5" }) {
        QString s = bad;
        int pos = 0;
        EXPECT_EQ(v->validate(s, pos), QValidator::Invalid) << bad;
    }
    EXPECT_THROW(TTimeMask(&editor, &editor), EAssertionFailed);
    // A value that is not a number fails when the popup opens, as it is.
    editor.SetValue("abc");
    EXPECT_THROW(editor.DropDown(), EConvertError);
}

TEST_F(MinutesPopupTest, TheGridDelegateWritesOnlyAConfirmedChange)
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), "112.5");
    model.setData(model.index(1, 0), "30");
    TMinutesDelegate delegate;
    QWidget parent;
    for (int row : { 0, 1 }) {
        const QModelIndex cell = model.index(row, 0);
        std::unique_ptr<QWidget> widget(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
        auto* editor = qobject_cast<TDropDownEdit*>(widget.get());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->Editor()->isReadOnly());
        delegate.setEditorData(editor, cell);
        editor->DropDown();
        if (row == 1)
            editor->PopupControl()->findChild<QLineEdit*>("edTime")->setText("-1:30");
        editor->CloseUp(TPopupResult::OK);
        delegate.setModelData(editor, &model, cell);
    }
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "112.5");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "-90");
}

TEST_F(MinutesPopupTest, AGridColumnNamingTheMinutesEditorGetsThePopupOverItsField)
{
    auto rows = TMemDataSet::New("Main");
    TFieldDef late;
    late.Name = "LateMinutes";
    late.DataType = TFieldType::Decimal;
    late.Precision = 18;
    late.Scale = 4;
    rows->AddField(late);
    for (const char* v : { "112.5", "30" }) {
        rows->Append();
        rows->SetValue("LateMinutes", TBcd::Parse(QString::fromLatin1(v)));
        rows->Post();
    }
    TDataSetGridModel model(rows);
    TGridColumn column;
    column.FieldName = "LateMinutes";
    column.EditorName = kGridEditor_Minutes;
    model.SetColumns({ column });
    TGridView view;
    view.SetModel(&model);

    const auto edit = [&](int row, const char* typed) {
        const QModelIndex cell = model.index(row, 0);
        QAbstractItemDelegate* delegate = view.Table()->itemDelegateForIndex(cell);
        std::unique_ptr<QWidget> widget(delegate->createEditor(view.Table()->viewport(), QStyleOptionViewItem(), cell));
        auto* editor = qobject_cast<TDropDownEdit*>(widget.get());
        ASSERT_NE(editor, nullptr) << row;
        delegate->setEditorData(editor, cell);
        editor->DropDown();
        if (typed)
            editor->PopupControl()->findChild<QLineEdit*>("edTime")->setText(typed);
        editor->CloseUp(TPopupResult::OK);
        delegate->setModelData(editor, &model, cell);
    };
    edit(0, nullptr);
    edit(1, "-1:30");
    rows->First();
    EXPECT_EQ(rows->FieldByName("LateMinutes")->AsBcd().ToString(true), "112.5");
    rows->Next();
    EXPECT_EQ(rows->FieldByName("LateMinutes")->AsBcd().ToString(true), "-90");
}

TEST_F(MinutesPopupTest, ThePopupAsItLooks)
{
    TfmTimeMask form;
    form.SetTimeInMinute(-90);
    EXPECT_FALSE(TOffscreenKit::SavePng(&form, "minutes-popup", form.size()).isEmpty());
    EXPECT_EQ(WidgetTreeText(&form).trimmed().toStdString(),
        "TfmTimeMask fmTimeMask \"Time In Minute\"\n  QLabel lbTime \"Time\"\n  QLineEdit edTime \"-1:30\"");
}

class AttachmentPopupTest : public CommonUITest {
protected:
    std::vector<TAttachment> Record;
    TGetItemsEvent Items = [this](std::vector<TAttachment>& items) { items = Record; };
};

TEST_F(AttachmentPopupTest, EachOpeningShowsTheRecordUnderTheCursorOnly)
{
    TDropDownEdit editor;
    TCloudAttachment binder(&editor, Items);
    QListWidget* view = binder.Form()->View();

    Record = { TAttachment::Create("mc.pdf", "https://drive.example/s/a/download?path=%2F&files=mc.pdf"),
        TAttachment::Create("receipt.jpg", "https://drive.example/s/a/download?path=%2F&files=receipt.jpg") };
    editor.DropDown();
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->item(0)->text(), "mc.pdf");
    editor.CloseUp(TPopupResult::Cancel);

    Record = { TAttachment::Create("claim.png", "https://drive.example/s/b/download?path=%2F&files=claim.png") };
    editor.DropDown();
    ASSERT_EQ(view->count(), 1);
    EXPECT_EQ(view->item(0)->text(), "claim.png");
    editor.CloseUp(TPopupResult::Cancel);

    Record.clear();
    editor.DropDown();
    EXPECT_EQ(view->count(), 0);
    editor.CloseUp(TPopupResult::Cancel);

    // No callback: an empty popup.
    TfmCloudAttachment bare;
    bare.RefreshItems();
    EXPECT_EQ(bare.View()->count(), 0);
}

TEST_F(AttachmentPopupTest, ADoubleClickOpensExactlyItsHttpsAddressUnderItsName)
{
    TfmCloudAttachment form;
    QStringList opened;
    form.SetOpener([&](const QString& title, const QUrl& url) { opened << title + " " + url.toString(QUrl::FullyEncoded); });
    Record = {
        TAttachment::InSharedFolder("https://drive.example/s/Tok3n", "sijil cuti & MC #2.pdf"),
        TAttachment::Create("plain.pdf", "http://drive.example/s/a/download?path=%2F&files=plain.pdf"),
        TAttachment::Create("script.pdf", "javascript:alert(1)"),
        TAttachment::Create("local.pdf", "file:///etc/passwd"),
        TAttachment::Create("user.pdf", "https://me:secret@drive.example/x"),
        TAttachment::Create("empty.pdf", ""),
    };
    form.SetOnGetItems(Items).RefreshItems();
    // The address is kept with the item, never shown.
    EXPECT_FALSE(WidgetTreeText(&form).contains("https://"));
    for (int row = 0; row < form.View()->count(); ++row)
        form.OpenItem(row);
    ASSERT_EQ(opened.size(), 1);
    // The name is one encoded query value: no "&", "#" or blank splits it.
    EXPECT_EQ(opened[0], "sijil cuti & MC #2.pdf https://drive.example/s/Tok3n/download?path=%2F&files=sijil%20cuti%20%26%20MC%20%232.pdf");
    ASSERT_EQ(Dialogs->Texts().size(), 5);
    EXPECT_TRUE(Dialogs->Texts()[0].startsWith("plain.pdf cannot be opened"));
}

TEST_F(AttachmentPopupTest, TheGridDelegateAsksForTheCellBeingEdited)
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), "2 files");
    model.setData(model.index(1, 0), "1 file");
    std::vector<int> asked;
    TAttachmentDelegate delegate([&](const QModelIndex& cell, std::vector<TAttachment>& items) {
        asked.push_back(cell.row());
        items.push_back(TAttachment::Create(QStringLiteral("row%1.pdf").arg(cell.row()), "https://drive.example/f"));
    });
    // Given to a grid column as its editor, through the grid's hook.
    TGridColumn column;
    const IGridEditorFactoryPtr factory = NewAttachmentGridEditor(delegate.Callback());
    std::unique_ptr<QAbstractItemDelegate> made(factory->CreateDelegate(column, nullptr));
    ASSERT_TRUE(qobject_cast<TAttachmentDelegate*>(made.get()));
    QWidget parent;
    std::unique_ptr<QWidget> widget(made->createEditor(&parent, QStyleOptionViewItem(), model.index(1, 0)));
    auto* editor = qobject_cast<TDropDownEdit*>(widget.get());
    ASSERT_NE(editor, nullptr);
    made->setEditorData(editor, model.index(1, 0));
    editor->DropDown();
    EXPECT_EQ(asked, std::vector<int> { 1 });
    auto* view = editor->PopupControl()->findChild<QListWidget*>("gv");
    ASSERT_EQ(view->count(), 1);
    EXPECT_EQ(view->item(0)->text(), "row1.pdf");
    made->setModelData(editor, &model, model.index(1, 0));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "1 file");
    TOffscreenKit::SavePng(editor->PopupControl(), "attachment-popup", editor->PopupControl()->size());
}

} // namespace
