/*
 * Shows pending history entries in a grid so the user can pick which to keep and give each a type.
 * SetElement passes a visitor to the element it receives, and the visitor hands the entry array to
 * Visit, which fills the grid and keeps the array's address. Rows are sorted by group while the
 * array keeps its own order, so each row carries the index of its entry. Confirm alone writes to
 * the array, which must therefore still exist when OK is pressed.
 */
#include "Employee.ChangeHistory.fm.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Element.h"
#include "HR.Reads.h"
#include "Values.h"
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyledItemDelegate>
#include "UI.Icons.h"

namespace {
// These are the grid's column numbers, and kHistoryColumns comes out as their count, 3. A new
// column goes before it and needs its own header label in the constructor.
enum { kHistoryName, kHistoryDescription, kHistoryType, kHistoryColumns };

// The history type is chosen from the active types of the company.
class THistoryTypeDelegate final : public QStyledItemDelegate {
public:
    THistoryTypeDelegate(QStringList types, QObject* parent)
        : QStyledItemDelegate(parent)
        , FTypes(std::move(types))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("edHistoryType"));
        combo->addItems(FTypes);
        // With no types to offer, because there is no broker or no active code, the box takes free
        // text so that a type can still be entered.
        combo->setEditable(FTypes.isEmpty());
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        const QString type = index.data().toString();
        // A stored type missing from the list is added for this editor. A box that is not editable
        // ignores setCurrentText for a text it does not hold, so the first type would stay
        // selected and setModelData would write it over the stored one.
        if (combo->findText(type) < 0)
            combo->addItem(type);
        combo->setCurrentText(type);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList FTypes;
};

QStringList HistoryTypeCodes()
{
    QStringList codes;
    const auto broker = TAppSession::Broker();
    if (!broker)
        return codes;
    for (const THRCode& type : ReadActiveHRCodes(*broker, THRCodeTable::HistoryType))
        codes << type.Code;
    return codes;
}

// Hands the question's entries to the dialog.
class THistoryDialogVisitor final : public TInterfacedObject, public virtual IVisitor<std::vector<THistory>> {
public:
    explicit THistoryDialogVisitor(TfmEmployeeChangeHistory* dialog)
        : FDialog(dialog)
    {
    }
    void Visit(std::vector<THistory>& entries) override { FDialog->Visit(entries); }

private:
    // Not owned; the dialog must outlive the visitor's use.
    TfmEmployeeChangeHistory* FDialog;
};
} // namespace

TfmEmployeeChangeHistory::TfmEmployeeChangeHistory(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmEmployeeChangeHistory"));
    setWindowTitle(QStringLiteral("Change History"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Tick the changes to keep in the employee's history, and choose each one's history type."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    FGrid = new QTableWidget(0, kHistoryColumns, this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->setHorizontalHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("History Type") });
    FGrid->horizontalHeader()->setSectionResizeMode(kHistoryDescription, QHeaderView::Stretch);
    FGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    FGrid->verticalHeader()->hide();
    FGrid->setTextElideMode(Qt::ElideRight);
    FGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // The grid is the delegate's parent because setItemDelegateForColumn does not take ownership.
    // The type codes are read once, here.
    FGrid->setItemDelegateForColumn(kHistoryType, new THistoryTypeDelegate(HistoryTypeCodes(), FGrid));
    connect(FGrid, &QTableWidget::itemChanged, this, &TfmEmployeeChangeHistory::ShowCount);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lbCount"));
    buttons->addWidget(FCount);
    buttons->addStretch(1);
    auto* ok = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")), QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TfmEmployeeChangeHistory::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(720, 420);
    setMinimumSize(560, 320);
}

void TfmEmployeeChangeHistory::SetElement(const IInterfacePtr& element)
{
    if (const auto e = Supports<IElement>(element))
        e->Accept(std::make_shared<THistoryDialogVisitor>(this));
}

void TfmEmployeeChangeHistory::Visit(std::vector<THistory>& entries)
{
    FEntries = &entries;
    // Rows in group order; each row remembers its entry.
    std::vector<int> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // The sort is stable, so entries of one group keep their array order: groups 2, 1, 2 at
    // indexes 0, 1, 2 give rows holding 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return entries[size_t(a)].GroupIndex < entries[size_t(b)].GroupIndex; });
    // Without this each item set below would fire itemChanged and recount half-filled rows;
    // ShowCount runs once at the end instead.
    const QSignalBlocker quiet(FGrid);
    FGrid->setRowCount(int(entries.size()));
    for (int row = 0; row < int(order.size()); ++row) {
        const THistory& h = entries[size_t(order[size_t(row)])];
        auto* name = new QTableWidgetItem(h.Name);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Every change starts ticked: the user unticks what he does not keep.
        name->setCheckState(Qt::Checked);
        // The index into the array, not the row number; Confirm finds the entry by it.
        name->setData(Qt::UserRole, order[size_t(row)]);
        FGrid->setItem(row, kHistoryName, name);
        auto* description = new QTableWidgetItem(h.Description);
        description->setFlags(Qt::ItemIsEnabled);
        description->setToolTip(h.Description);
        FGrid->setItem(row, kHistoryDescription, description);
        auto* type = new QTableWidgetItem(h.HistoryType);
        type->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        FGrid->setItem(row, kHistoryType, type);
    }
    FGrid->resizeColumnToContents(kHistoryName);
    ShowCount();
}

void TfmEmployeeChangeHistory::ShowCount()
{
    int ticked = 0;
    for (int row = 0; row < FGrid->rowCount(); ++row)
        if (FGrid->item(row, kHistoryName) && FGrid->item(row, kHistoryName)->checkState() == Qt::Checked)
            ++ticked;
    FCount->setText(QStringLiteral("Count = %1").arg(ticked));
}

void TfmEmployeeChangeHistory::Confirm()
{
    if (FEntries) {
        // Clearing every flag first drops an unticked entry even if it arrived selected.
        for (auto& h : *FEntries)
            h.Selected = false;
        for (int row = 0; row < FGrid->rowCount(); ++row) {
            const QTableWidgetItem* name = FGrid->item(row, kHistoryName);
            if (!name || name->checkState() != Qt::Checked)
                continue;
            THistory& h = (*FEntries)[size_t(name->data(Qt::UserRole).toInt())];
            h.Selected = true;
            h.HistoryType = FGrid->item(row, kHistoryType)->text();
        }
    }
    accept();
}
