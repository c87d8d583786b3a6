#include "Lookup.Edit.h"

#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Dialog.Service.h"
#include "Lookup.Catalog.h"
#include "Lookup.ResStr.h"
#include "Lookup.Texts.h"

TLF_SY_Script::TLF_SY_Script(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Script"),
          { { QStringLiteral("Description"), QStringLiteral("Description") }, { QStringLiteral("GUID"), QStringLiteral("GUID"), false } })
{
}

TLookupForm* NewLookupFormFor(ILookupProp& prop, QWidget* owner)
{
    if (prop.View() == QLatin1String("Script.LF"))
        return new TLF_SY_Script(owner);
    return TLookupFactory::NewLF(prop.View(), owner);
}

namespace {
TDataSnapSessionPtr LookupSessionOf(const IDataSnapBrokerPtr& broker)
{
    return broker ? broker->GetSession() : nullptr;
}

// Whether the lookup offers its new-entry action to the session's user.
bool LookupEntryAvailable(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker)
{
    const auto action = prop ? prop->EntryAction() : nullptr;
    return action && action->IsAvailable(LookupSessionOf(broker));
}

// The code of the entry the action made; empty when there is no action or
// the user made none.
QString ExecuteLookupEntry(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker)
{
    const auto action = prop ? prop->EntryAction() : nullptr;
    return action ? action->Execute(LookupSessionOf(broker)) : QString();
}

// The change counts of the lookup's tables on the broker's connection;
// nothing when the lookup cannot tell its tables or a table is not counted.
std::optional<std::vector<uint64_t>> LookupReadCounts(ILookupProp& prop, const IDataSnapBrokerPtr& broker)
{
    const IDBConnectionPtr connection = broker ? TDataSnapConnections::Of(*broker) : nullptr;
    const std::optional<QStringList> tables = prop.ReadTables();
    if (!connection || !tables)
        return std::nullopt;
    std::vector<uint64_t> counts;
    for (const QString& table : *tables) {
        const auto count = connection->ChangeCount(table);
        if (!count)
            return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

// Whether the rows read when the counts were taken may have changed since.
bool LookupRowsChanged(ILookupProp& prop, const IDataSnapBrokerPtr& broker, const std::optional<std::vector<uint64_t>>& read)
{
    return !read || LookupReadCounts(prop, broker) != read;
}

// The combo box of a lookup editor: it tells the editor before its
// drop-down opens, and shows the editor's text of the chosen row.
class TLookupComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> BeforePopup;
    std::function<QString()> Shown;
    void showPopup() override
    {
        if (BeforePopup)
            TDialogs::Guard(BeforePopup);
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The editor's text where the box has room for it; a box kept
        // narrow beside a label of the code's words shows the code alone.
        if (Shown && currentIndex() >= 0) {
            const QString shown = Shown();
            const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
            if (fontMetrics().horizontalAdvance(shown) <= field.width() || !shown.startsWith(option.currentText))
                option.currentText = shown;
        }
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // With no row chosen, what none means (or the key no row holds),
        // drawn as a placeholder.
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

QToolButton* NewLookupEntryButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("NewEntry"));
    button->setText(LoadResString(rc_LookupNewEntry));
    button->setToolTip(LoadResString(rc_LookupNewEntry));
    button->hide();
    return button;
}
} // namespace

// --- One key ---------------------------------------------------------------------

TLookupEdit::TLookupEdit(QWidget* parent)
    : QWidget(parent)
    , FCombo(new TLookupComboBox(this))
    , FNewButton(NewLookupEntryButton(this))
{
    // The rows read again if their tables changed, and measured in the
    // font the drop-down opens with.
    static_cast<TLookupComboBox*>(FCombo)->BeforePopup = [this] {
        RefreshIfChanged();
        if (FForm)
            SizeDropDown();
    };
    static_cast<TLookupComboBox*>(FCombo)->Shown = [this] { return ShownText(); };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(FCombo, 1);
    layout->addWidget(FNewButton);
    FCombo->setObjectName(QStringLiteral("LookupCombo"));
    // Keys typed at the edit go to its box: a code typed into a grid's cell
    // opens the cell's edit and chooses the row it starts.
    setFocusProxy(FCombo);
    connect(FCombo, &QComboBox::currentIndexChanged, this, [this] { emit ValueChanged(Value()); });
    connect(FNewButton, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { NewEntry(); }); });
}

void TLookupEdit::SetLookup(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker, TLookupForm* form)
{
    FProp = prop;
    FBroker = broker;
    if (FForm)
        FForm->deleteLater();
    FForm = form ? form : NewLookupFormFor(*prop, this);
    FForm->setParent(this);
    FForm->hide();

    // The drop-down is a grid of the form's columns.
    auto* view = new QTableView(FCombo);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    FCombo->setView(view);
    FCombo->setModel(FForm->Model());
    const auto& columns = FForm->Columns();
    for (size_t i = 0; i < columns.size(); ++i)
        view->setColumnHidden(int(i), !columns[i].Visible);
    // Each column as wide as its texts (SizeDropDown), the last taking
    // what is left.
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumWidth(qMax(FForm->width(), 320));
    FCombo->setModelColumn(ListColumn());

    FNewButton->setVisible(NewEntryAvailable());
    Refresh();
}

int TLookupEdit::ListColumn() const
{
    // A column the drop-down shows: the combo sizes its list by it, and a
    // hidden one (a script's GUID, a bank's code the form leaves out) gives
    // a list one row high.
    const auto& columns = FForm->Columns();
    for (const QString& field : { FProp->ListField(), FProp->KeyField(), TLookupTexts::TextField(*FProp, columns) })
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].Visible && columns[i].Field.compare(field, Qt::CaseInsensitive) == 0)
                return int(i);
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Visible)
            return int(i);
    return 0;
}

bool TLookupEdit::Shows(const QString& field) const
{
    for (const auto& c : FForm->Columns())
        if (c.Field.compare(field, Qt::CaseInsensitive) == 0)
            return c.Visible;
    return false;
}

QString TLookupEdit::ShownText() const
{
    if (!FForm)
        return FFreeValue;
    // A key no row holds is shown as it is stored, unless it is a key the
    // form never shows (a GUID): that one reads as not listed.
    if (FCombo->currentIndex() < 0) {
        if (FFreeValue.isEmpty())
            return FEmptyText;
        return Shows(FProp->KeyField()) ? FFreeValue : LoadResString(rc_LookupNotListed);
    }
    const auto shown = [this](const QString& field) { return Shows(field); };
    const QString list = DisplayText();
    const QString description = Description();
    // A code the user never sees (a GUID) is never shown: its description is.
    if (!shown(FProp->ListField()))
        return description.isEmpty() ? FCombo->itemText(FCombo->currentIndex()) : description;
    // A code is shown with its description beside it.
    if (FProp->ListField().compare(FProp->KeyField(), Qt::CaseInsensitive) == 0 && !description.isEmpty() && description != list)
        return QStringLiteral("%1 - %2").arg(list, description);
    return list;
}

void TLookupEdit::Refresh()
{
    const QString keep = Value();
    const QSignalBlocker block(FCombo);
    // Counted before the read: a change while it reads is read next time.
    FReadCounts = LookupReadCounts(*FProp, FBroker);
    FForm->Bind(FProp->Rows(FBroker), FProp->KeyField());
    SizeDropDown();
    FCombo->setModelColumn(ListColumn());
    FCombo->setCurrentIndex(-1);
    FFreeValue.clear();
    if (keep.isEmpty() || !SetValue(keep))
        ChooseDefault();
}

void TLookupEdit::SizeDropDown()
{
    auto* view = qobject_cast<QTableView*>(FCombo->view());
    if (!view)
        return;
    // Each column as wide as its widest text (a date, a bank's alias, a
    // description whole) and a blank more, so that no letter touches the
    // next column's line; the drop-down as wide as they need.
    view->resizeColumnsToContents();
    view->resizeRowsToContents();
    const int gap = view->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 2;
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    int widest = -1;
    for (int c = 0; c < FForm->Model()->columnCount(); ++c)
        if (!view->isColumnHidden(c)) {
            view->setColumnWidth(c, view->columnWidth(c) + gap);
            width += view->columnWidth(c);
            if (widest < 0 || view->columnWidth(c) > view->columnWidth(widest))
                widest = c;
        }
    // Never wider than the screen, where the last columns would be cut
    // off: the widest column (a long description) gives up the excess and
    // its texts take more lines.
    const QScreen* screen = FCombo->screen();
    const auto* container = qobject_cast<const QFrame*>(view->parentWidget());
    const int room = screen ? screen->availableGeometry().width() - 2 * (container ? container->frameWidth() : 0) : width;
    if (width > room && widest >= 0) {
        const int narrower = std::max(view->columnWidth(widest) - (width - room), view->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
        width -= view->columnWidth(widest) - narrower;
        view->setColumnWidth(widest, narrower);
        view->setWordWrap(true);
        view->resizeRowsToContents();
    }
    view->setMinimumWidth(qMax(qMax(FForm->width(), 320), width));
}

void TLookupEdit::RefreshIfChanged()
{
    if (FProp && FForm && LookupRowsChanged(*FProp, FBroker, FReadCounts))
        Refresh();
}

void TLookupEdit::CheckRows()
{
    // Only where the tables were counted: a lookup that cannot tell them
    // reads again as its drop-down opens, not at every look.
    if (FProp && FForm && FReadCounts && LookupRowsChanged(*FProp, FBroker, FReadCounts))
        Refresh();
}

void TLookupEdit::ChooseDefault()
{
    const QString key = TLookupProp::DefaultKey(*FProp, FForm->Model()->Rows());
    if (!key.isEmpty())
        SetValue(key);
}

QString TLookupEdit::Value() const
{
    if (!FForm || FCombo->currentIndex() < 0)
        return FFreeValue;
    return FForm->Model()->Text(FCombo->currentIndex(), FProp->KeyField()).trimmed();
}

bool TLookupEdit::SetValue(const QString& key)
{
    if (!FForm)
        return false;
    const QString before = Value();
    // A combo whose placeholder is cleared picks its first row: the row
    // wanted is set after it, unheard.
    if (key.trimmed().isEmpty()) {
        FFreeValue.clear();
        const QSignalBlocker block(FCombo);
        FCombo->setPlaceholderText(FEmptyText);
        FCombo->setCurrentIndex(-1);
    } else {
        const int row = FForm->Model()->Find(FProp->KeyField(), key);
        if (row < 0 && !FProp->AllowNewValue())
            return false;
        FFreeValue = row < 0 ? key.trimmed() : QString();
        const QSignalBlocker block(FCombo);
        FCombo->setPlaceholderText(FEmptyText);
        FCombo->setCurrentIndex(row);
        if (row < 0)
            FCombo->setEditText(FFreeValue);
    }
    if (Value() != before)
        emit ValueChanged(Value());
    return true;
}

void TLookupEdit::ShowValue(const QString& key)
{
    if (SetValue(key))
        return;
    const QString before = Value();
    FFreeValue = key.trimmed();
    {
        const QSignalBlocker block(FCombo);
        FCombo->setCurrentIndex(-1);
        FCombo->setPlaceholderText(ShownText());
    }
    if (Value() != before)
        emit ValueChanged(Value());
}

void TLookupEdit::SetEmptyText(const QString& text)
{
    FEmptyText = text;
    if (FCombo->currentIndex() >= 0 || !FFreeValue.isEmpty())
        return;
    const QSignalBlocker block(FCombo);
    FCombo->setPlaceholderText(text);
    FCombo->setCurrentIndex(-1);
}

QString TLookupEdit::DisplayText() const
{
    if (!FForm || FCombo->currentIndex() < 0)
        return FFreeValue;
    return FForm->Model()->Text(FCombo->currentIndex(), FProp->ListField());
}

QString TLookupEdit::Description() const
{
    if (!FForm || FCombo->currentIndex() < 0)
        return QString();
    return FForm->Model()->Text(FCombo->currentIndex(), TLookupTexts::TextField(*FProp, FForm->Columns()));
}

bool TLookupEdit::NewEntryAvailable() const { return LookupEntryAvailable(FProp, FBroker); }

void TLookupEdit::NewEntry()
{
    const QString code = ExecuteLookupEntry(FProp, FBroker);
    if (code.isEmpty())
        return;
    Refresh();
    SetValue(code);
}

void TLookupEdit::ShowPopup() { FCombo->showPopup(); }

// --- Several keys ----------------------------------------------------------------

TMultiLookupEdit::TMultiLookupEdit(QWidget* parent)
    : QWidget(parent)
    , FText(new QLineEdit(this))
    , FDrop(new QToolButton(this))
    , FNewButton(NewLookupEntryButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(FText, 1);
    layout->addWidget(FDrop);
    layout->addWidget(FNewButton);
    FText->setReadOnly(true);
    FDrop->setArrowType(Qt::DownArrow);
    connect(FDrop, &QToolButton::clicked, this, [this] { ShowPopup(); });
    connect(FNewButton, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { NewEntry(); }); });
}

void TMultiLookupEdit::SetLookup(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker, TLookupForm* form)
{
    FProp = prop;
    FBroker = broker;
    delete FPopup;
    FPopup = new QWidget(this, Qt::Popup);
    auto* layout = new QVBoxLayout(FPopup);
    layout->setContentsMargins(0, 0, 0, 0);
    FForm = form ? form : NewLookupFormFor(*prop, FPopup);
    FForm->setParent(FPopup);
    FForm->hide();
    // The rows with a check box each, in the form's columns.
    auto* view = new QTableView(FPopup);
    view->setObjectName(QStringLiteral("MultiLookupView"));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->setModel(FForm->Model());
    const auto& columns = FForm->Columns();
    for (size_t i = 0; i < columns.size(); ++i)
        view->setColumnHidden(int(i), !columns[i].Visible);
    view->setMinimumWidth(qMax(FForm->width(), 320));
    layout->addWidget(view);
    FForm->Model()->SetCheckable(prop->KeyField());
    connect(FForm->Model(), &QAbstractItemModel::dataChanged, this, [this] {
        ShowText();
        emit ValuesChanged(Values());
    });
    FNewButton->setVisible(NewEntryAvailable());
    Refresh();
}

void TMultiLookupEdit::Refresh()
{
    const QStringList keep = Values();
    FReadCounts = LookupReadCounts(*FProp, FBroker);
    FForm->Bind(FProp->Rows(FBroker), FProp->KeyField());
    FForm->Model()->SetChecked(keep);
    ShowText();
}

QStringList TMultiLookupEdit::Values() const { return FForm ? FForm->Model()->Checked() : QStringList(); }

void TMultiLookupEdit::SetValues(const QStringList& keys)
{
    if (!FForm)
        return;
    FForm->Model()->SetChecked(keys);
    ShowText();
    emit ValuesChanged(Values());
}

void TMultiLookupEdit::AddValues(const QStringList& keys)
{
    if (!FForm)
        return;
    if (FForm->Model()->rowCount() == 0)
        Refresh();
    QStringList selection = Values();
    for (const QString& key : keys)
        if (!selection.contains(key))
            selection << key;
    SetValues(selection);
}

QString TMultiLookupEdit::Text() const { return FText->text(); }

void TMultiLookupEdit::ShowText()
{
    // The chosen rows by what the lookup shows of them (a pay run by its
    // description), never by a key the form keeps to itself.
    QStringList shown;
    const QString field = FForm ? TLookupTexts::TextField(*FProp, FForm->Columns()) : QString();
    for (const QString& key : Values()) {
        const int row = FForm ? FForm->Model()->Find(FProp->KeyField(), key) : -1;
        const QString text = row < 0 ? QString() : FForm->Model()->Text(row, field).trimmed();
        shown << (text.isEmpty() ? key : text);
    }
    FText->setText(shown.join(QStringLiteral(", ")));
}

bool TMultiLookupEdit::NewEntryAvailable() const { return LookupEntryAvailable(FProp, FBroker); }

void TMultiLookupEdit::NewEntry()
{
    const QString code = ExecuteLookupEntry(FProp, FBroker);
    if (code.isEmpty())
        return;
    QStringList keys = Values();
    keys.append(code);
    Refresh();
    SetValues(keys);
}

void TMultiLookupEdit::RefreshIfChanged()
{
    if (FProp && FForm && LookupRowsChanged(*FProp, FBroker, FReadCounts))
        Refresh();
}

void TMultiLookupEdit::CheckRows()
{
    if (FProp && FForm && FReadCounts && LookupRowsChanged(*FProp, FBroker, FReadCounts))
        Refresh();
}

void TMultiLookupEdit::ShowPopup()
{
    if (!FPopup)
        return;
    RefreshIfChanged();
    FPopup->resize(qMax(width(), qMax(FForm->width(), 320)), 240);
    FPopup->move(PopupPlace(FPopup->size()));
    FPopup->show();
}

QPoint TMultiLookupEdit::PopupPlace(const QSize& popup) const
{
    // Under the box where the screen has room, else over it; never past the
    // screen's right edge.
    const QPoint under = mapToGlobal(QPoint(0, height()));
    const QScreen* shown = screen();
    if (!shown)
        return under;
    const QRect room = shown->availableGeometry();
    QPoint at = under;
    if (at.y() + popup.height() > room.bottom() + 1)
        at.setY(std::max(room.top(), mapToGlobal(QPoint(0, 0)).y() - popup.height()));
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - popup.width())));
    return at;
}

#include "moc_Lookup.Edit.cpp"
