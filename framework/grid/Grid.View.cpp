#include "Grid.View.h"
#include "Options.h"
#include "UI.ResStr.h"

#include <QtCore/QDateTime>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QStyle>

#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <climits>
#include <functional>
#include <map>

// Sections of a header sized or hidden one after another in one pass: while
// its updates are off, a section resized only marks the header's layout to
// be done again, where each one would otherwise lay out (and, with sections
// that stretch, measure through the style) every section before it. The
// header's layout comes out the same at its next use.
class TGridHeaderBatch {
public:
    explicit TGridHeaderBatch(QHeaderView* header)
        : FHeader(header->updatesEnabled() ? header : nullptr)
    {
        if (FHeader)
            FHeader->setUpdatesEnabled(false);
    }
    ~TGridHeaderBatch()
    {
        if (FHeader)
            FHeader->setUpdatesEnabled(true);
    }
    TGridHeaderBatch(const TGridHeaderBatch&) = delete;
    TGridHeaderBatch& operator=(const TGridHeaderBatch&) = delete;

private:
    QHeaderView* FHeader;
};

// The row of figures under the columns, lined up with the header's
// sections as they are moved, resized and scrolled.
class TGridFooterBar : public QWidget {
public:
    TGridFooterBar(TGridView* grid, QWidget* parent)
        : QWidget(parent), FGrid(grid)
    {
        setObjectName(QStringLiteral("GridFooter"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }
    QSize sizeHint() const override { return { 100, fontMetrics().height() + 8 }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto* model = FGrid->Model();
        if (!model)
            return;
        QPainter p(this);
        auto* table = FGrid->Table();
        auto* header = table->horizontalHeader();
        const int left = table->frameWidth() + (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::ButtonText));
        for (int c = 0; c < model->columnCount(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString text = model->FooterText(c);
            if (text.isEmpty())
                continue;
            QRect r(left + header->sectionViewportPosition(c), 1, header->sectionSize(c), height() - 1);
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | (model->Column(c).Footer == TGridFooterKind::Count ? Qt::AlignLeft : Qt::AlignRight), text);
        }
    }

private:
    TGridView* FGrid;
};

// The band lines over the headers, drawn where the columns under each band
// stand now (they follow resizing, moving and scrolling).
class TGridBandBar : public QWidget {
public:
    TGridBandBar(TGridView* grid, QWidget* parent)
        : QWidget(parent), FGrid(grid)
    {
        setObjectName(QStringLiteral("GridBands"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }
    std::vector<TGridBand> Bands;

    int LineHeight() const { return fontMetrics().height() + 6; }
    int LineCount() const
    {
        int lines = 0;
        for (const TGridBand& b : Bands)
            lines = std::max(lines, b.Line + std::max(1, b.Lines));
        return lines;
    }
    QSize sizeHint() const override { return { 100, LineCount() * LineHeight() }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    QRect BandRect(const TGridBand& b) const
    {
        auto* model = FGrid->Model();
        if (!model)
            return {};
        const int first = model->ColumnOf(b.FirstField), last = model->ColumnOf(b.LastField);
        if (first < 0 || last < 0)
            return {};
        auto* table = FGrid->Table();
        auto* header = table->horizontalHeader();
        const int from = std::min(header->visualIndex(first), header->visualIndex(last)),
                  to = std::max(header->visualIndex(first), header->visualIndex(last));
        int left = INT_MAX, right = INT_MIN;
        for (int v = from; v <= to; ++v) {
            const int c = header->logicalIndex(v);
            if (c < 0 || header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            left = std::min(left, header->sectionViewportPosition(c));
            right = std::max(right, header->sectionViewportPosition(c) + header->sectionSize(c));
        }
        if (left == INT_MAX)
            return {};
        const int offset = table->frameWidth() + (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
        return QRect(offset + left, b.Line * LineHeight(), right - left, std::max(1, b.Lines) * LineHeight());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        auto* table = FGrid->Table();
        const int offset = table->frameWidth() + (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
        p.setClipRect(QRect(offset, 0, table->viewport()->width(), height()));
        for (const TGridBand& b : Bands) {
            const QRect r = BandRect(b);
            if (r.isEmpty())
                continue;
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            const QRect text = r.adjusted(3, 1, -3, -1);
            p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, fontMetrics().elidedText(b.Caption, Qt::ElideRight, text.width() * std::max(1, b.Lines)));
        }
    }

private:
    TGridView* FGrid;
};

// The table, telling whether an editor is open.
class TGridView::TTable : public QTableView {
public:
    using QTableView::QTableView;
    bool Editing() const { return state() == QAbstractItemView::EditingState; }
};

// The column header, which measures only the captions of the columns the
// grid shows: a model's columns come in shown, and are hidden after, so
// every reset measured (shaping its text) the caption of each column the
// grid then hides, such as the hundreds of a code table's own fields the
// user may pick to show.
class TGridColumnHeader : public QHeaderView {
public:
    TGridColumnHeader(TGridView* grid, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), FGrid(grid)
    {
        // As the table's own header is made.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        const TGridModel* model = FGrid->Model();
        if (model && logicalIndex >= 0 && logicalIndex < model->columnCount() && !model->Column(logicalIndex).Visible)
            return { 0, 0 };
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    }

private:
    TGridView* FGrid;
};

// A text cell's editor that holds as much as its field: a key that would
// type past it says so, where the editor stands, rather than be dropped
// without a word.
class TGridFullTextWarning : public QObject {
public:
    TGridFullTextWarning(QLineEdit* line, const QString& caption)
        : QObject(line)
        , FLine(line)
        , FSaid(FormatResString(rc_GridTextFull, { caption, QString::number(line->maxLength()) }))
    {
        line->setToolTip(FSaid);
        line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FLine && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty() && key->text().at(0).isPrint() && !FLine->hasSelectedText() && FLine->text().size() >= FLine->maxLength())
                QToolTip::showText(FLine->mapToGlobal(QPoint(0, FLine->height())), FSaid, FLine);
        }
        return false;
    }

private:
    QLineEdit* FLine;
    QString FSaid;
};

// Hands each cell to the delegate its editor factory makes (made once per
// factory and column); cells without one keep the plain delegate.
class TGridView::TCellDelegate : public QStyledItemDelegate {
public:
    TCellDelegate(TGridView* grid) : QStyledItemDelegate(grid), FGrid(grid) {}
    TGridRowEditor RowEditor;

    // A delegate may be on the stack (a cell write that resets the model
    // runs inside its commit): it goes once the event loop is back.
    void Clear()
    {
        for (auto& [key, d] : FDelegates)
            d->deleteLater();
        FDelegates.clear();
        FFactories.clear();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (auto* d = For(index))
            d->paint(painter, option, index);
        else
            QStyledItemDelegate::paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (auto* d = For(index))
            return d->sizeHint(option, index);
        return QStyledItemDelegate::sizeHint(option, index);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (auto* d = For(index))
            return d->createEditor(parent, option, index);
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A text cell takes no more than its field holds: the database would
        // refuse the rest with a message of its own.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            if (const int most = TextFieldLength(index); most > 0) {
                line->setMaxLength(most);
                new TGridFullTextWarning(line, FGrid->Model()->Column(index.column()).Title());
            }
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* d = For(index))
            d->setEditorData(editor, index);
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* d = For(index))
            d->setModelData(editor, model, index);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (auto* d = For(index))
            d->updateEditorGeometry(editor, option, index);
        else
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        if (auto* d = For(index))
            return d->editorEvent(event, model, option, index);
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    // The characters the cell's text field holds; 0 where it is no such
    // field, or its length is not known.
    int TextFieldLength(const QModelIndex& index) const
    {
        const auto* model = FGrid->Model();
        if (!model || !index.isValid() || index.model() != model)
            return 0;
        return model->TextLength(index.column());
    }
    QAbstractItemDelegate* For(const QModelIndex& index) const
    {
        // An index of a model the grid no longer shows (an editor released
        // as its model goes) has no delegate of ours.
        auto* model = FGrid->Model();
        if (!model || !index.isValid() || index.model() != model)
            return nullptr;
        const auto& column = model->Column(index.column());
        IGridEditorFactoryPtr factory = RowEditor ? RowEditor(index) : nullptr;
        if (!factory)
            factory = TGridEditors::ForColumn(column, index);
        if (!factory)
            return nullptr;
        auto key = std::make_pair(factory.get(), index.column());
        auto it = FDelegates.find(key);
        if (it != FDelegates.end())
            return it->second;
        // Kept alive with its delegate, so its address is never another's.
        FFactories.push_back(factory);
        auto* d = factory->CreateDelegate(column, const_cast<TCellDelegate*>(this));
        if (d) {
            // An editor a delegate closes or commits is the grid's to end.
            connect(d, &QAbstractItemDelegate::commitData, this, &QAbstractItemDelegate::commitData);
            connect(d, &QAbstractItemDelegate::closeEditor, this, &QAbstractItemDelegate::closeEditor);
        }
        FDelegates.emplace(key, d);
        return d;
    }
    TGridView* FGrid;
    mutable std::map<std::pair<IGridEditorFactory*, int>, QAbstractItemDelegate*> FDelegates;
    mutable std::vector<IGridEditorFactoryPtr> FFactories;
};

TGridView::TGridView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FBands = new TGridBandBar(this, this);
    layout->addWidget(FBands);
    FBands->hide();
    FTable = new TTable(this);
    FTable->setObjectName(QStringLiteral("GridTable"));
    FTable->setHorizontalHeader(new TGridColumnHeader(this, FTable));
    FTable->setSortingEnabled(false);
    FTable->horizontalHeader()->setSectionsMovable(true);
    FTable->horizontalHeader()->setSectionsClickable(true);
    FTable->horizontalHeader()->setSortIndicatorShown(true);
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 6);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    FDelegate = new TCellDelegate(this);
    FTable->setItemDelegate(FDelegate);
    layout->addWidget(FTable, 1);
    FFooter = new TGridFooterBar(this, this);
    layout->addWidget(FFooter);
    FFooter->hide();

    auto* header = FTable->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, FFooter, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, FFooter, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, FFooter, qOverload<>(&QWidget::update));
    connect(FTable->horizontalScrollBar(), &QScrollBar::valueChanged, FFooter, qOverload<>(&QWidget::update));
    for (QWidget* bar : { static_cast<QWidget*>(FBands) }) {
        connect(header, &QHeaderView::sectionResized, bar, qOverload<>(&QWidget::update));
        connect(header, &QHeaderView::sectionMoved, bar, qOverload<>(&QWidget::update));
        connect(header, &QHeaderView::geometriesChanged, bar, qOverload<>(&QWidget::update));
        connect(FTable->horizontalScrollBar(), &QScrollBar::valueChanged, bar, qOverload<>(&QWidget::update));
    }
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (FModel)
            FModel->SortBy(column, order);
    });
    // Every grid's hidden columns are a right click away.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& at) {
        QMenu menu;
        FillHeaderMenu(menu);
        menu.exec(header->mapToGlobal(at));
    });
}

void TGridView::FillHeaderMenu(QMenu& menu)
{
    QAction* chooser = menu.addAction(QStringLiteral("Column Chooser"));
    chooser->setObjectName(QStringLiteral("actColumnChooser"));
    chooser->setCheckable(true);
    chooser->setChecked(FChooser && !FChooser->isHidden());
    connect(chooser, &QAction::triggered, this, [this](bool open) {
        if (open) {
            ShowColumnChooser();
            FChooser->setFocus();
        } else
            HideColumnChooser();
    });
}

TGridView::~TGridView() = default;

void TGridView::SetModel(TGridModel* model)
{
    if (FModel)
        disconnect(FModel, nullptr, this, nullptr);
    FDelegate->Clear();
    FModel = model;
    FTable->setModel(model);
    FTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (model) {
        connect(model, &TGridModel::FootersChanged, FFooter, qOverload<>(&QWidget::update));
        connect(model, &TGridModel::FootersChanged, this, [this] { FitColumnsToFootersSoon(); });
        connect(model, &TGridModel::ColumnVisibilityChanged, this, [this] { ApplyVisibility(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { ColumnsReset(); });
        connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TGridView::CurrentRowChanged);
    }
    ColumnsReset();
}

bool TGridView::Editing() const
{
    return static_cast<const TTable*>(FTable)->Editing();
}

void TGridView::PostEditor()
{
    if (!Editing())
        return;
    QWidget* editor = FTable->indexWidget(FTable->currentIndex());
    if (!editor)
        return;
    emit FDelegate->commitData(editor);
    // A write that rebuilt the rows has released the editor already.
    if (FTable->indexWidget(FTable->currentIndex()) == editor)
        emit FDelegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TGridView::ColumnsReset()
{
    FDelegate->Clear();
    if (!FModel) {
        ApplyVisibility();
        return;
    }
    // Where the columns fit the width, one given a width keeps it and the
    // others share what is left.
    // A column now where one with a width stood before (columns inserted
    // ahead of it) shares the width again.
    auto* header = FTable->horizontalHeader();
    {
        const TGridHeaderBatch batch(header);
        for (int c = 0; c < FModel->columnCount(); ++c)
            if (int w = FModel->Column(c).Width; w > 0) {
                if (header->sectionResizeMode(c) == QHeaderView::Stretch)
                    header->setSectionResizeMode(c, QHeaderView::Interactive);
                FTable->setColumnWidth(c, w);
            } else if (FFitWidth && header->sectionResizeMode(c) != QHeaderView::Stretch)
                header->setSectionResizeMode(c, QHeaderView::Stretch);
    }
    ApplyVisibility();
}

void TGridView::ApplyVisibility()
{
    if (!FModel) {
        FFooter->hide();
        return;
    }
    {
        const TGridHeaderBatch batch(FTable->horizontalHeader());
        for (int c = 0; c < FModel->columnCount(); ++c)
            FTable->setColumnHidden(c, !FModel->Column(c).Visible);
    }
    // The chooser's list is made when it is looked at: a grid's columns are
    // set several times while its screen is made, and most choosers are
    // never opened. One open follows the columns at once.
    FChooserStale = true;
    if (FChooser && !FChooser->isHidden())
        FillChooser();
    // The footer row is there when a column has a figure to show in it.
    bool figures = false;
    for (const auto& c : FModel->Columns())
        figures = figures || c.Footer != TGridFooterKind::None;
    FFooter->setVisible(FFooterWanted && figures);
    FFooter->update();
    FitColumnsToFootersSoon();
}

namespace {

// Runs a grid's footer fit when the grid is first shown: a grid made behind
// another page has no widths of its own until it is laid out.
class TGridFitOnShow : public QObject {
public:
    TGridFitOnShow(QWidget* grid, std::function<void()> fit)
        : QObject(grid)
        , FFit(std::move(fit))
    {
        setObjectName(QStringLiteral("GridFitOnShow"));
        grid->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && FFit) {
            const auto fit = std::move(FFit);
            FFit = nullptr;
            deleteLater();
            fit();
        }
        return false;
    }

private:
    std::function<void()> FFit;
};

} // namespace

void TGridView::FitColumnsToFootersSoon()
{
    // Once for however many changes come together: the figures are worked
    // over every row.
    // Columns that fit their text, and dates with times, are fitted whether
    // or not the footer is.
    const auto wanted = [this] {
        if (!FFooter->isHidden())
            return true;
        if (FModel)
            for (int c = 0; c < FModel->columnCount(); ++c)
                if (FModel->Column(c).Visible && (FModel->Column(c).FitText || FModel->FieldType(c) == TFieldType::DateTime))
                    return true;
        return false;
    };
    if (FFitPending || !wanted())
        return;
    FFitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, wanted] {
            FFitPending = false;
            if (!wanted())
                return;
            if (isVisible()) {
                FitColumnsToFooters();
                return;
            }
            for (QObject* child : children())
                if (child->objectName() == QLatin1String("GridFitOnShow"))
                    return;
            new TGridFitOnShow(this, [this] { FitColumnsToFootersSoon(); });
        },
        Qt::QueuedConnection);
}

void TGridView::SetColumnsFitWidth(bool on)
{
    FFitWidth = on;
    FTable->horizontalHeader()->setSectionResizeMode(on ? QHeaderView::Stretch : QHeaderView::Interactive);
}

void TGridView::SetHeaderAlignment(Qt::Alignment alignment)
{
    FTable->horizontalHeader()->setDefaultAlignment(alignment);
}

void TGridView::SetFooterVisible(bool visible)
{
    FFooterWanted = visible;
    ApplyVisibility();
}

void TGridView::SetBands(std::vector<TGridBand> bands)
{
    FBands->Bands = std::move(bands);
    FBands->setVisible(!FBands->Bands.empty());
    FBands->updateGeometry();
    FBands->update();
}

const std::vector<TGridBand>& TGridView::Bands() const
{
    return FBands->Bands;
}

QRect TGridView::BandRect(int band) const
{
    const QRect r = FBands->BandRect(FBands->Bands.at(size_t(band)));
    return r.isEmpty() ? r : r.translated(FBands->pos());
}

bool TGridView::FooterVisible() const
{
    return !FFooter->isHidden();
}

void TGridView::FitColumnsToFooters()
{
    if (!FModel)
        return;
    const QFontMetrics metrics = FFooter->fontMetrics();
    auto* header = FTable->horizontalHeader();
    for (int c = 0; c < FModel->columnCount(); ++c) {
        const QString text = FooterText(c);
        if (text.isEmpty() || header->isSectionHidden(c))
            continue;
        // The figure is drawn 4 pixels in from each side of its column.
        const int wanted = metrics.horizontalAdvance(text) + 16;
        if (FTable->columnWidth(c) >= wanted)
            continue;
        // A column sharing the grid's width cannot be widened by itself:
        // it keeps the width its figure needs and the others share the rest.
        if (header->sectionResizeMode(c) == QHeaderView::Stretch)
            header->setSectionResizeMode(c, QHeaderView::Interactive);
        FTable->setColumnWidth(c, wanted);
    }
    // The columns that fit their text: as wide as their widest cell and
    // header, within reason.
    const QFontMetrics cells(FTable->font());
    const int margin = 2 * FTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    for (int c = 0; c < FModel->columnCount(); ++c) {
        // A date and time is never cut short, whatever width the screen gave
        // its column: one sample of its format (the widest digits) says how
        // wide every cell of it is.
        const bool dated = FModel->FieldType(c) == TFieldType::DateTime;
        if ((!FModel->Column(c).FitText && !dated) || header->isSectionHidden(c))
            continue;
        int wanted = header->sectionSizeHint(c);
        if (dated && !FModel->Column(c).FitText) {
            const QString format = FModel->Column(c).DisplayFormat;
            const QString sample = QDateTime(QDate(2000, 12, 28), QTime(10, 58))
                                       .toString(format.isEmpty() ? TDisplayFormat::DateTime() : format);
            wanted = std::max(wanted, cells.horizontalAdvance(sample) + margin);
        } else
            for (int r = 0; r < FModel->RowCount(); ++r)
                wanted = std::max(wanted, cells.horizontalAdvance(FModel->DisplayText(r, c)) + margin);
        wanted = std::min(wanted, kGridFitTextMax);
        if (FTable->columnWidth(c) >= wanted)
            continue;
        if (header->sectionResizeMode(c) == QHeaderView::Stretch)
            header->setSectionResizeMode(c, QHeaderView::Interactive);
        FTable->setColumnWidth(c, wanted);
    }
}

QString TGridView::FooterText(int column) const
{
    return FModel ? FModel->FooterText(column) : QString();
}

void TGridView::FillChooser() const
{
    // The list itself is made on the first look too: most grids' choosers
    // are never opened.
    if (!FChooser) {
        auto* self = const_cast<TGridView*>(this);
        FChooser = new QListWidget(self);
        FChooser->setObjectName(QStringLiteral("GridColumnChooser"));
        FChooser->setFrameShape(QFrame::Box);
        FChooser->hide();
        FChooser->installEventFilter(self);
        connect(FChooser, &QListWidget::itemChanged, self, &TGridView::ChooserItemChanged);
        FChooserStale = true;
    }
    if (!FChooserStale)
        return;
    FChooserStale = false;
    FFillingChooser = true;
    FChooser->clear();
    if (FModel)
        for (int c = 0; c < FModel->columnCount(); ++c) {
            const auto& column = FModel->Column(c);
            // A column the user can neither see nor show (a key the grid
            // keeps for itself) is none of his business.
            if (!column.Customisable && !column.Visible)
                continue;
            // Made whole before the list takes it: a change to an item in
            // the list is a signal to its view. A column headed blank (a
            // narrow flag's) is listed by its field's name.
            auto* item = new QListWidgetItem(column.Title().trimmed().isEmpty() ? column.FieldName : column.Title());
            item->setData(Qt::UserRole, c);
            item->setCheckState(column.Visible ? Qt::Checked : Qt::Unchecked);
            if (!column.Customisable)
                item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
            FChooser->addItem(item);
        }
    FFillingChooser = false;
}

QListWidget* TGridView::ColumnChooser() const
{
    FillChooser();
    return FChooser;
}

void TGridView::ShowColumnChooser()
{
    FillChooser();
    const int w = std::max(180, FChooser->sizeHintForColumn(0) + 40);
    const int h = std::min(height() - 40, FChooser->sizeHintForRow(0) * std::max(1, FChooser->count()) + 8);
    FChooser->setGeometry(width() - w - 24, 28, w, std::max(h, 60));
    FChooser->show();
    FChooser->raise();
}

bool TGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FChooser && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        HideColumnChooser();
        FTable->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TGridView::HideColumnChooser()
{
    if (FChooser)
        FChooser->hide();
}

bool TGridView::ChooseColumn(int column, bool visible)
{
    if (!FModel || column < 0 || column >= FModel->columnCount() || !FModel->Column(column).Customisable)
        return false;
    FModel->SetColumnVisible(column, visible);
    return true;
}

void TGridView::ChooserItemChanged(QListWidgetItem* item)
{
    if (FFillingChooser || !FModel)
        return;
    const int column = item->data(Qt::UserRole).toInt();
    if (!ChooseColumn(column, item->checkState() == Qt::Checked))
        ApplyVisibility(); // the tick goes back
}

void TGridView::CurrentRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (FHoldingRow || !FModel || !previous.isValid() || current.row() == previous.row())
        return;
    const int editing = FModel->EditingRow();
    if (editing < 0 || editing == current.row() || FModel->PostEdit())
        return;
    // The post was refused (and told): the user stays on the row, the
    // edits as typed, to correct them.
    FHoldingRow = true;
    FTable->setCurrentIndex(FModel->index(editing, std::max(0, previous.column())));
    FHoldingRow = false;
}

void TGridView::SetRowEditor(TGridRowEditor editor)
{
    FDelegate->Clear();
    FDelegate->RowEditor = std::move(editor);
}

void TGridView::SetMultiSelect(bool on)
{
    FTable->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TGridView::MultiSelect() const
{
    return FTable->selectionMode() == QAbstractItemView::ExtendedSelection;
}

std::vector<int> TGridView::SelectedRows() const
{
    std::vector<int> rows;
    if (!FTable->selectionModel())
        return rows;
    for (const auto& i : FTable->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<int> TGridView::SelectedSourceRows() const
{
    std::vector<int> rows;
    for (int r : SelectedRows())
        rows.push_back(FModel->SourceRow(r));
    return rows;
}

void TGridView::SelectRows(const std::vector<int>& rows)
{
    if (!FModel || !FTable->selectionModel())
        return;
    QItemSelection selection;
    for (int r : rows)
        if (r >= 0 && r < FModel->RowCount())
            selection.select(FModel->index(r, 0), FModel->index(r, FModel->columnCount() - 1));
    FTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TGridView::CurrentRow() const
{
    return FTable->currentIndex().isValid() ? FTable->currentIndex().row() : -1;
}

void TGridView::SetCurrentRow(int row)
{
    if (!FModel || row < 0 || row >= FModel->RowCount())
        return;
    FTable->setCurrentIndex(FModel->index(row, std::max(0, FTable->currentIndex().column())));
}
