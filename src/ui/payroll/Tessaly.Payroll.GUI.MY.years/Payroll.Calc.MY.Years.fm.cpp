/*
 * Builds the payroll calculator form of one statute year and runs it, with FYear's switches
 * deciding which controls exist and how they are laid out. The constructor calls the Build methods
 * from top to bottom, and NewAmount enters each captioned box in FAmounts, the list that ReadInput
 * and Reset walk. Calculate reads the form into a TPayrollCalculatorInput, has
 * TPayrollCalculatorRun::Compute work on it and puts the figures into the result labels. The
 * finished payroll stays in FPayroll, which Print takes its data from and which decides whether
 * Print and Reset are enabled. Controls that a year does without are tested for null before use.
 */
#include "Payroll.Calc.MY.Years.fm.h"

#include <QtCore/QLocale>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "Dialog.Service.h"
#include "Errors.h"
#include "Format.h"
#include "Options.h"
#include "Payroll.Calc.MY.Print.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.TypedRate.h"
#include "ResourceString.h"
#include "UI.ResStr.h"

namespace {

const QString kCalcAmountFormat = TDisplayFormat::AmountInBrackets();
// Shown and read back alike: a box the user never touches still goes through ReadInput with this
// text, so it has to remain something TryReadTypedRate accepts.
const QString kCalcZero = QStringLiteral("0.00");
constexpr int kCalcBoxWidth = 110;

// The weight is set through the font and the colour through the style sheet, so a caller can
// replace the colour later and keep the bold. With highlight off the label gets the grey
// underlined look used for the section and column headings inside the parameter grid.
QLabel* CalcHeading(const QString& text, QWidget* owner, bool highlight = true)
{
    auto* label = new QLabel(text, owner);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setStyleSheet(highlight ? QStringLiteral("color: #1f4e9c;") : QStringLiteral("color: #7a7a7a; text-decoration: underline;"));
    return label;
}

QLabel* CalcHint(const QString& text, QWidget* owner)
{
    auto* label = new QLabel(text, owner);
    label->setStyleSheet(QStringLiteral("color: #8a8a8a;"));
    return label;
}

QLabel* CalcGreen(const QString& text, QWidget* owner)
{
    // Taken from CalcHeading for its bold font only; the next call replaces the heading's whole
    // style sheet, so the blue does not survive.
    auto* label = CalcHeading(text, owner);
    label->setStyleSheet(QStringLiteral("color: #2e7d32;"));
    return label;
}

QString CalcAmountText(Currency value) { return FormatFloat(kCalcAmountFormat, Exact(value)); }

// A rate as the provider gives it ("11%"): the number without its "%", 0
// when it is none.
Currency CalcEPFRate(const QString& text)
{
    // The sign has to go before the number is read: " 11%" is trimmed to "11%", chopped to "11"
    // and read as 11. A text that cannot be read gives a fresh zero, not whatever the reader may
    // have left in rate.
    QString t = text.trimmed();
    if (t.endsWith(u'%'))
        t.chop(1);
    Currency rate;
    return TryReadTypedRate(t, rate) ? rate : Currency();
}

} // namespace

// The order of the steps matters. BuildBottom collects controls made by the three Build methods
// before it, and UpdateActions needs the Print and Reset buttons that BuildBottom makes.
// MonthChanged comes last because it writes into the EPF rate boxes; it is called by hand since
// the month box is given its first value before its signal is connected.
TfmPayrollCalculator_MY::TfmPayrollCalculator_MY(int year, QWidget* owner)
    : QWidget(owner)
    , FYear(TPayrollCalculatorYear::Of(year))
{
    setObjectName(QStringLiteral("fmPayrollCalculator%1").arg(year));
    setWindowTitle(QStringLiteral("Payroll Calculator %1").arg(year));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 10, 12, 10);
    page->setSpacing(6);
    BuildHeader(page);
    BuildMonthRows(page);
    BuildParameters(page);
    BuildBottom(page);
    UpdateActions();
    resize(FYear.OldLayout ? QSize(760, 640) : QSize(760, 720));
    // The month's EPF defaults are in place when the form opens.
    if (FYear.EPFByMonth)
        TDialogs::Guard([this] { MonthChanged(); });
}

// The caption does more than name the box in error messages: a box with a caption is entered in
// FAmounts, and so is parsed by ReadInput and zeroed by Reset. An empty caption keeps a box out of
// both, which is how the output boxes are made. A box that ReadInput looks up must therefore have
// a caption.
QLineEdit* TfmPayrollCalculator_MY::NewAmount(const QString& name, const QString& caption, int width)
{
    auto* box = new QLineEdit(kCalcZero, this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFixedWidth(width);
    if (!caption.isEmpty())
        FAmounts.emplace_back(box, caption);
    return box;
}

// Makes the buttons that say which contributions a month amount counts for, all pressed at first,
// and appends them to the given layout. Object names join row and kind, so "RE_Normal" gives
// "btnMth_RE_Normal_EPF". EPF, SOCSO and PCB are made together, which lets TogglesOf test one of
// them for all three; the EIS button is made only in a year with EIS and needs its own test.
TfmPayrollCalculator_MY::TToggleRow TfmPayrollCalculator_MY::NewToggles(const QString& row, QBoxLayout* into)
{
    TToggleRow t;
    const auto make = [&](const char* letter, const char* kind, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("btnMth_%1_%2").arg(row, QLatin1String(kind)));
        b->setText(QLatin1String(letter));
        b->setToolTip(tip);
        b->setCheckable(true);
        b->setChecked(true);
        b->setFixedSize(24, 22);
        into->addWidget(b);
        return b;
    };
    t.EPF = make("E", "EPF", QStringLiteral("Counts for EPF"));
    t.SOCSO = make("S", "SOCSO", QStringLiteral("Counts for SOCSO"));
    t.PCB = make("P", "PCB", QStringLiteral("Counts for PCB"));
    if (FYear.EIS)
        t.EIS = make("I", "EIS", QStringLiteral("Counts for EIS"));
    return t;
}

void TfmPayrollCalculator_MY::BuildHeader(QBoxLayout* page)
{
    auto* title = new QHBoxLayout;
    title->addWidget(CalcHeading(QStringLiteral("PAYROLL CALCULATOR"), this));
    title->addStretch(1);
    title->addWidget(CalcGreen(QStringLiteral("MONTH:"), this));
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    FMonth->setValue(1);
    FMonth->setAlignment(Qt::AlignCenter);
    FMonth->setFixedWidth(60);
    title->addWidget(FMonth);
    title->addSpacing(16);
    title->addWidget(CalcGreen(QStringLiteral("YEAR: %1").arg(FYear.Year), this));
    page->addLayout(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // All the radio buttons have the form as their parent, and Qt would treat ungrouped ones as a
    // single exclusive set. A QButtonGroup for each question keeps gender, marital status and
    // SOCSO category independent.
    const auto group = [this](std::initializer_list<QRadioButton*> buttons) {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* b : buttons)
            g->addButton(b);
    };
    const auto radio = [this](const char* name, const char* caption) {
        auto* b = new QRadioButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    const auto check = [this](const char* name, const char* caption, bool on) {
        auto* b = new QCheckBox(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setChecked(on);
        return b;
    };
    const auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* h = new QHBoxLayout;
        h->setSpacing(10);
        for (QWidget* w : widgets)
            h->addWidget(w);
        h->addStretch(1);
        return h;
    };

    FMale = radio("edMale", "Male");
    FFemale = radio("edFemale", "Female");
    FMale->setChecked(true);
    // Group a set before the next set's default is checked. Were Male still ungrouped when Single
    // is checked, the two would count as one exclusive set and Male would lose its mark.
    group({ FMale, FFemale });
    FTaxResident = check("edTaxResident", "Tax Resident", true);
    FDisabled = check("edDisabled", "Disabled", false);
    grid->addWidget(new QLabel(QStringLiteral("Gender:"), this), 0, 0);
    grid->addLayout(row({ FMale, FFemale }), 0, 1);
    grid->addLayout(row({ FTaxResident, FDisabled }), 0, 2, 1, 2);

    FSingle = radio("edSingle", "Single");
    FMarried = radio("edMarried", "Married");
    FDivorced = radio("edDivorced", "Divorced");
    FWidow = radio("edWidow", "Widow");
    FSingle->setChecked(true);
    group({ FSingle, FMarried, FDivorced, FWidow });
    FSpouseWorking = check("edSpouseWorking", "Spouse Working", false);
    FSpouseDisabled = check("edSpouseDisabled", "Spouse Disabled", false);
    grid->addWidget(new QLabel(QStringLiteral("Marital:"), this), 1, 0);
    grid->addLayout(row({ FSingle, FMarried, FDivorced, FWidow }), 1, 1);
    grid->addLayout(row({ FSpouseWorking, FSpouseDisabled }), 1, 2, 1, 2);

    // The number of children and the two EPF rates are made as amount boxes so that ReadInput
    // parses them and names them in its error. NewAmount fills in "0.00", which is why each gets
    // its own starting text afterwards; Reset has to do the same.
    FChildNo = NewAmount(QStringLiteral("edChildNo"), QStringLiteral("No. of Children"), 60);
    FChildNo->setText(QStringLiteral("0"));
    grid->addWidget(new QLabel(QStringLiteral("No. of Children:"), this), 2, 0);
    grid->addLayout(row({ FChildNo }), 2, 1);
    FEE_EPF_Rate = NewAmount(QStringLiteral("edEE_EPF_Rate"), QStringLiteral("EPF Rate (Employee)"), 60);
    FER_EPF_Rate = NewAmount(QStringLiteral("edER_EPF_Rate"), QStringLiteral("EPF Rate (Employer)"), 60);
    FEE_EPF_Rate->setText(QStringLiteral("11"));
    FER_EPF_Rate->setText(QStringLiteral("12"));
    grid->addWidget(new QLabel(QStringLiteral("EPF Rate:"), this), 2, 2);
    grid->addLayout(row({ new QLabel(QStringLiteral("Employee"), this), FEE_EPF_Rate, new QLabel(QStringLiteral("Employer"), this), FER_EPF_Rate }), 2, 3);

    FSOCSOCategory1 = radio("edSOCSOCategory1", "Category 1");
    FSOCSOCategory2 = radio("edSOCSOCategory2", "Category 2");
    FSOCSOCategory1->setChecked(true);
    group({ FSOCSOCategory1, FSOCSOCategory2 });
    grid->addWidget(new QLabel(QStringLiteral("SOCSO Category:"), this), 3, 0);
    grid->addLayout(row({ FSOCSOCategory1, FSOCSOCategory2 }), 3, 1);
    // Without EIS the combo is never made and FEISType has nothing to point to; ReadInput then
    // passes 1, the value behind "Yes". The item data, not the caption, is what the calculation
    // receives.
    if (FYear.EIS) {
        FEISType = new QComboBox(this);
        FEISType->setObjectName(QStringLiteral("edEISType"));
        FEISType->addItem(QStringLiteral("Yes"), 1);
        FEISType->addItem(QStringLiteral("No"), 0);
        grid->addWidget(new QLabel(QStringLiteral("EIS Type:"), this), 3, 2);
        grid->addLayout(row({ FEISType }), 3, 3);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addLayout(grid);

    // Each change of month fetches the rates again and overwrites what stands in the two EPF
    // boxes, including rates the user typed. Years without EPFByMonth leave the boxes alone.
    connect(FMonth, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        if (FYear.EPFByMonth)
            TDialogs::Guard([this] { MonthChanged(); });
    });
    // Bound to clicked, which Qt emits for the user's action but not for setChecked. Code that
    // sets the box itself, as Reset does, must call TaxResidentClicked afterwards or the dependent
    // controls keep their old state.
    connect(FTaxResident, &QCheckBox::clicked, this, [this] { TaxResidentClicked(); });
}

void TfmPayrollCalculator_MY::BuildMonthRows(QBoxLayout* page)
{
    auto* head = new QHBoxLayout;
    head->addWidget(CalcHeading(QStringLiteral("REMUNERATION & DEDUCTION"), this));
    head->addStretch(1);
    if (FYear.Toggles)
        head->addWidget(CalcHint(FYear.EIS ? QStringLiteral("(E = EPF | S = SOCSO | P = PCB | I = EIS)") : QStringLiteral("(E = EPF | S = SOCSO | P = PCB)"), this));
    page->addLayout(head);

    const int width = FYear.Toggles ? 150 : 190;
    FMth_RE_Normal = NewAmount(QStringLiteral("edMth_RE_Normal"), QStringLiteral("Normal Remuneration"), width);
    FMth_RE_Additional = NewAmount(QStringLiteral("edMth_RE_Additional"), QStringLiteral("Additional Remuneration"), width);
    FMth_DE_Normal = NewAmount(QStringLiteral("edMth_DE_Normal"), QStringLiteral("Normal Deduction"), width);
    FMth_DE_Additional = NewAmount(QStringLiteral("edMth_DE_Additional"), QStringLiteral("Additional Deduction"), width);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    struct TMonthRow {
        const char* Caption;
        QLineEdit* Box;
        const char* Name;
        TToggleRow* Toggles;
    };
    // Each row carries a pointer to the member that receives its buttons, so the loop below can
    // fill FRE_NormalToggles and the others by assignment. In a year without toggles nothing is
    // assigned, and TogglesOf relies on those members having no buttons.
    const TMonthRow rows[] = {
        { "Normal Remuneration:", FMth_RE_Normal, "RE_Normal", &FRE_NormalToggles },
        { "Additional Remuneration:", FMth_RE_Additional, "RE_Additional", &FRE_AdditionalToggles },
        { "Normal Deduction:", FMth_DE_Normal, "DE_Normal", &FDE_NormalToggles },
        { "Additional Deduction:", FMth_DE_Additional, "DE_Additional", &FDE_AdditionalToggles },
    };
    for (int i = 0; i < 4; ++i) {
        const TMonthRow& r = rows[i];
        // The older years put the deductions beside the remuneration.
        const int line = FYear.OldLayout ? (i % 2) : i;
        const int column = FYear.OldLayout ? (i / 2) * 3 : 0;
        grid->addWidget(new QLabel(QLatin1String(r.Caption), this), line, column);
        auto* cell = new QHBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(r.Box);
        if (FYear.Toggles)
            *r.Toggles = NewToggles(QLatin1String(r.Name), cell);
        cell->addStretch(1);
        grid->addLayout(cell, line, column + 1);
    }
    if (FYear.OldLayout)
        grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(FYear.OldLayout ? 4 : 1, 1);
    page->addLayout(grid);
}

// Fills one line of the five-column grid: caption, a member's own limit in grey, the limit with
// its note beneath, the month box and the year-to-date box. Empty texts and null boxes leave their
// cell empty. The caller counts the rows, so each call needs a row number not yet used.
void TfmPayrollCalculator_MY::AddParameterRow(QGridLayout* grid, int row, const QString& caption, const QString& caption2, const QString& part,
    const QString& limit, const QString& note, TRow boxes)
{
    QWidget* owner = grid->parentWidget();
    auto* label = new QLabel(caption2.isEmpty() ? caption : caption + u'\n' + caption2, owner);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    if (!part.isEmpty())
        grid->addWidget(CalcHint(part, owner), row, 1, Qt::AlignRight);
    if (!limit.isEmpty() || !note.isEmpty()) {
        auto* l = new QLabel(note.isEmpty() ? limit : limit + u'\n' + note, owner);
        grid->addWidget(l, row, 2);
    }
    // NewAmount makes its boxes children of the form. They are moved to the widget that carries
    // the grid, so that they scroll with the rows and are clipped with them.
    if (boxes.Month) {
        boxes.Month->setParent(owner);
        grid->addWidget(boxes.Month, row, 3);
    }
    if (boxes.YTD) {
        boxes.YTD->setParent(owner);
        grid->addWidget(boxes.YTD, row, 4);
    }
}

void TfmPayrollCalculator_MY::BuildParameters(QBoxLayout* page)
{
    auto* head = new QHBoxLayout;
    head->addWidget(CalcHeading(QStringLiteral("PCB CALCULATOR PARAMETER"), this));
    head->addStretch(1);
    head->addWidget(CalcHint(QStringLiteral("(MTH = CURRENT MONTH | YTD = ACCUMULATED)"), this));
    page->addLayout(head);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("FScrollBox"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::StyledPanel);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("FScrollContent"));
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Qt::white);
    content->setPalette(pal);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    int row = 0;
    // Advances the shared row counter itself, unlike AddParameterRow, whose callers pass row++.
    // Calling section with row++ would leave an empty line. The column headings are requested for
    // the first section only, since the later ones use the same columns.
    const auto section = [&](const QString& caption, const QString& third, bool columns) {
        grid->addWidget(CalcHeading(caption, content, false), row, 0);
        if (!third.isEmpty())
            grid->addWidget(CalcHeading(third, content, false), row, 2);
        if (columns) {
            grid->addWidget(CalcHeading(QStringLiteral("MTH AMOUNT"), content, false), row, 3, Qt::AlignRight);
            grid->addWidget(CalcHeading(QStringLiteral("YTD AMOUNT"), content, false), row, 4, Qt::AlignRight);
        }
        ++row;
    };
    // The empty caption keeps these boxes out of FAmounts: they show figures and are never parsed.
    // ReadInput's lookup would throw for one of them, so the month's remuneration has to be read
    // from the entry boxes above, not from its "_2" copies here.
    const auto output = [this](const char* name) {
        QLineEdit* box = NewAmount(QLatin1String(name), QString(), kCalcBoxWidth);
        box->setReadOnly(true);
        box->setEnabled(false);
        // Figures of the calculation: off, but as legible as the others.
        box->setStyleSheet(QStringLiteral("QLineEdit:disabled { color: #202020; background: #f2f2f2; }"));
        return box;
    };
    const auto ytd = [this](const char* name, const QString& caption) {
        return NewAmount(QLatin1String(name), caption + QStringLiteral(" (YTD)"), kCalcBoxWidth);
    };
    // The suffix goes into both object names and the caption into both error texts, so a wrong
    // entry is reported as "Zakat (MTH)" or "Zakat (YTD)" and the user can tell which of the two
    // boxes is meant.
    const auto both = [this](const QString& suffix, const QString& caption) {
        return TRow { NewAmount(QStringLiteral("edMth_") + suffix, caption + QStringLiteral(" (MTH)"), kCalcBoxWidth),
            NewAmount(QStringLiteral("edYTD_") + suffix, caption + QStringLiteral(" (YTD)"), kCalcBoxWidth) };
    };

    section(QStringLiteral("GENERAL"), QString(), true);
    FMth_RE_Normal_2 = output("edMth_RE_Normal_2");
    FYTD_RE_Normal = ytd("edYTD_RE_Normal", QStringLiteral("Normal Remuneration"));
    AddParameterRow(grid, row++, QStringLiteral("Normal Remuneration"), QString(), QString(), QString(), QString(), { FMth_RE_Normal_2, FYTD_RE_Normal });
    FMth_EPF_Normal = output("edMth_EPF_Normal");
    FYTD_EPF_Normal = ytd("edYTD_EPF_Normal", QStringLiteral("Normal EPF"));
    AddParameterRow(grid, row++, QStringLiteral("Normal EPF"), QString(), QString(), QString(), QString(), { FMth_EPF_Normal, FYTD_EPF_Normal });
    FMth_RE_Additional_2 = output("edMth_RE_Additional_2");
    FYTD_RE_Additional = ytd("edYTD_RE_Additional", QStringLiteral("Additional Remuneration"));
    AddParameterRow(grid, row++, QStringLiteral("Additional Remuneration"), QString(), QString(), QString(), QString(),
        { FMth_RE_Additional_2, FYTD_RE_Additional });
    FMth_EPF_Additional = output("edMth_EPF_Additional");
    FYTD_EPF_Additional = ytd("edYTD_EPF_Additional", QStringLiteral("Additional EPF"));
    AddParameterRow(grid, row++, QStringLiteral("Additional EPF"), QString(), QString(), QString(), QString(),
        { FMth_EPF_Additional, FYTD_EPF_Additional });
    FZakat = both(QStringLiteral("Zakat"), QStringLiteral("Zakat"));
    AddParameterRow(grid, row++, QStringLiteral("Zakat"), QString(), QString(), QString(), QString(), FZakat);
    if (FYear.Levy == TPayrollCalculatorLevy::Levy) {
        FLevy = both(QStringLiteral("Levy"), QStringLiteral("Levy"));
        AddParameterRow(grid, row++, QStringLiteral("Levy"), QString(), QString(), QString(), QString(), FLevy);
    } else if (FYear.Levy == TPayrollCalculatorLevy::DepartureLevy) {
        const QString caption = QStringLiteral("Departure Levy For Performing Umrah");
        FLevy = both(QStringLiteral("Departure_Levy"), caption);
        AddParameterRow(grid, row++, caption, QString(), QString(), QString(), QString(), FLevy);
    }
    FYTD_PCB_Normal = ytd("edYTD_PCB_Normal", QStringLiteral("Normal PCB"));
    // The PCB rows have only an accumulated amount to enter, the month's PCB being what is
    // calculated; the null month box leaves column 3 empty.
    AddParameterRow(grid, row++, QStringLiteral("Normal PCB"), QString(), QString(), QString(), QString(), { nullptr, FYTD_PCB_Normal });
    FYTD_PCB_Additional = ytd("edYTD_PCB_Additional", QStringLiteral("Additional PCB"));
    AddParameterRow(grid, row++, QStringLiteral("Additional PCB"), QString(), QString(), QString(), QString(), { nullptr, FYTD_PCB_Additional });

    grid->setRowMinimumHeight(row++, 8);
    section(QStringLiteral("OPTIONAL TAX RELIEF ITEMS"), QStringLiteral("YEARLY LIMIT"), false);
    for (const TPayrollCalculatorRelief& r : FYear.Reliefs) {
        // Drops the "TD." so that the object names have no dot: "TD.1000" becomes "1000", and the
        // boxes are edMth_TD1000 and edYTD_TD1000. FReliefs keeps the full code, because that is
        // the key under which ReadInput passes the amounts on. The benefit rows below do the same
        // with "TB.".
        const QString digits = r.Code.mid(3);
        const TRow boxes = both(QStringLiteral("TD") + digits, r.Caption);
        FReliefs.emplace_back(r.Code, boxes);
        // A group's limit stands in the limit column on its first row, a
        // member's own limit left of it.
        const QString part = r.InGroup ? r.Limit : QString();
        // Suppose a group's first row has GroupLimit "7,000" and Limit "3,000": 3,000 appears in
        // column 1 and 7,000 in column 2. The members after it have no GroupLimit, so their column
        // 2 stays blank and the one figure is read as covering the group. A row outside a group
        // shows its Limit in column 2.
        const QString limit = r.InGroup ? r.GroupLimit : r.Limit;
        AddParameterRow(grid, row++, r.Caption, r.Caption2, part, limit, r.Note, boxes);
    }
    if (FYear.Benefits) {
        grid->setRowMinimumHeight(row++, 8);
        section(QStringLiteral("TAX BENEFIT ITEMS"), QString(), false);
        for (const TPayrollCalculatorBenefit& b : TPayrollCalculatorYear::BenefitRows()) {
            const TRow boxes = both(QStringLiteral("TB") + b.Code.mid(3), b.Caption);
            FBenefits.emplace_back(b.Code, boxes);
            AddParameterRow(grid, row++, b.Caption, QString(), QString(), QString(), QString(), boxes);
        }
    }
    // Here row is the first unused line. Giving it the stretch sends spare height below the last
    // entry, so the rows stay packed at the top when the form is tall.
    grid->setRowStretch(row, 1);
    scroll->setWidget(content);
    page->addWidget(scroll, 1);
}

QLabel* TfmPayrollCalculator_MY::NewResult(const QString& name)
{
    auto* label = CalcGreen(kCalcZero, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(90);
    return label;
}

void TfmPayrollCalculator_MY::BuildBottom(QBoxLayout* page)
{
    auto* actions = new QHBoxLayout;
    auto* methodLabel = CalcHeading(FYear.MethodLabel, this);
    // Removes the heading colour but leaves the label bold, matching the combo beside it.
    methodLabel->setStyleSheet(QString());
    actions->addWidget(methodLabel);
    FMethod = new QComboBox(this);
    FMethod->setObjectName(QStringLiteral("edSTD2009"));
    QFont bold = FMethod->font();
    bold.setBold(true);
    FMethod->setFont(bold);
    // The method number travels as item data, so ReadInput gets the right value whatever the order
    // or wording of the entries.
    for (int method : FYear.Methods)
        FMethod->addItem(TPayrollCalculatorYear::MethodCaption(method), method);
    // The default is chosen by position, here and in TaxResidentClicked. A year's Methods must
    // therefore hold at least two entries, with 3 in second place; otherwise another method, or
    // none, would be selected.
    FMethod->setCurrentIndex(1); // "Computerised Calculation"
    actions->addWidget(FMethod);
    actions->addStretch(1);
    FCalculate = new QPushButton(QStringLiteral("Calculate"), this);
    FCalculate->setObjectName(QStringLiteral("btnCalculate"));
    FReset = new QPushButton(QStringLiteral("Reset"), this);
    FReset->setObjectName(QStringLiteral("btnReset"));
    FPrint = new QToolButton(this);
    FPrint->setObjectName(QStringLiteral("btnPrint"));
    FPrint->setText(QStringLiteral("Print"));
    FPrint->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(FPrint);
    QAction* english = menu->addAction(QStringLiteral("English"));
    english->setObjectName(QStringLiteral("PrintEnglish"));
    QAction* bahasa = menu->addAction(QStringLiteral("Bahasa Malaysia"));
    bahasa->setObjectName(QStringLiteral("PrintBahasa"));
    FPrint->setMenu(menu);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { FCalculate, FReset, FPrint }) {
        b->setFont(bold);
        b->setMinimumWidth(96);
        actions->addWidget(b);
    }
    FPrint->setMinimumHeight(FCalculate->sizeHint().height());
    page->addLayout(actions);

    page->addWidget(CalcHeading(QStringLiteral("CALCULATION RESULT"), this));
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(10);
    results->setVerticalSpacing(4);
    const QString colon = FYear.OldLayout ? QStringLiteral(":") : QString();
    FEE_EPF = NewResult(QStringLiteral("edEE_EPF"));
    FER_EPF = NewResult(QStringLiteral("edER_EPF"));
    FEE_SOCSO = NewResult(QStringLiteral("edEE_SOCSO"));
    FER_SOCSO = NewResult(QStringLiteral("edER_SOCSO"));
    FPCB = NewResult(QStringLiteral("edPCB"));
    FTotalNetPay = NewResult(QStringLiteral("edTotalNetPay"));
    // The two lists are the upper and lower line of the result table, and entry i of one stands
    // above entry i of the other. The loop below counts by top and indexes bottom with the same i,
    // so anything added to one list needs a partner in the other.
    std::vector<std::pair<QString, QLabel*>> top { { QStringLiteral("Employee EPF"), FEE_EPF } };
    std::vector<std::pair<QString, QLabel*>> bottom { { QStringLiteral("Employer EPF"), FER_EPF } };
    if (FYear.EIS) {
        FEE_EIS = NewResult(QStringLiteral("edEE_EIS"));
        FER_EIS = NewResult(QStringLiteral("edER_EIS"));
        top.emplace_back(QStringLiteral("Employee EIS"), FEE_EIS);
        bottom.emplace_back(QStringLiteral("Employer EIS"), FER_EIS);
    }
    top.emplace_back(QStringLiteral("Employee SOCSO"), FEE_SOCSO);
    bottom.emplace_back(QStringLiteral("Employer SOCSO"), FER_SOCSO);
    top.emplace_back(QStringLiteral("PCB Value"), FPCB);
    bottom.emplace_back(QStringLiteral("Total Net Pay"), FTotalNetPay);
    for (size_t i = 0; i < top.size(); ++i) {
        // Three columns per pair: a rule, a caption and a value, with no rule before the first.
        // Pair 0 uses columns 0 and 1; pair 1 has its rule in column 2, its caption in 3 and its
        // value in 4. The rule spans both lines. A year with EIS has four pairs, the others three.
        const int column = int(i) * 3;
        if (i > 0) {
            auto* rule = new QFrame(this);
            rule->setFrameShape(QFrame::VLine);
            rule->setFrameShadow(QFrame::Sunken);
            results->addWidget(rule, 0, column - 1, 2, 1);
        }
        results->addWidget(new QLabel(top[i].first + colon, this), 0, column);
        results->addWidget(top[i].second, 0, column + 1);
        results->addWidget(new QLabel(bottom[i].first + colon, this), 1, column);
        results->addWidget(bottom[i].second, 1, column + 1);
        results->setColumnStretch(column + 1, 1);
    }
    page->addLayout(results);

    connect(FCalculate, &QPushButton::clicked, this, &TfmPayrollCalculator_MY::Calculate);
    connect(FReset, &QPushButton::clicked, this, &TfmPayrollCalculator_MY::Reset);
    // Clicking the button itself prints in English, the same as the first menu entry; 1 stands for
    // Bahasa Malaysia.
    connect(FPrint, &QToolButton::clicked, this, [this] { Print(0); });
    connect(english, &QAction::triggered, this, [this] { Print(0); });
    connect(bahasa, &QAction::triggered, this, [this] { Print(1); });

    // What follows Tax Resident; the relief and benefit boxes after the
    // general ones, each section's month boxes before its year-to-date ones.
    FResidentControls = { FDisabled, FSpouseWorking, FSpouseDisabled, FChildNo, FEE_EPF_Rate, FER_EPF_Rate, FSOCSOCategory1, FSOCSOCategory2,
        FSingle, FMarried, FDivorced, FWidow, FMth_DE_Normal, FMth_DE_Additional, FZakat.Month };
    // The month box of the plain Levy stays enabled for a non-resident and only that of the
    // departure levy is switched off, whereas the year-to-date box follows Tax Resident for both
    // kinds. In a year without a levy both pointers are null and must not get into the list, since
    // TaxResidentClicked uses its entries untested.
    if (FLevy.Month && FYear.Levy == TPayrollCalculatorLevy::DepartureLevy)
        FResidentControls.push_back(FLevy.Month);
    for (QWidget* w : std::initializer_list<QWidget*> { FYTD_RE_Normal, FYTD_RE_Additional, FYTD_EPF_Normal, FYTD_EPF_Additional, FZakat.YTD })
        FResidentControls.push_back(w);
    if (FLevy.YTD)
        FResidentControls.push_back(FLevy.YTD);
    FResidentControls.push_back(FYTD_PCB_Normal);
    FResidentControls.push_back(FYTD_PCB_Additional);
    for (const auto& rows : { &FReliefs, &FBenefits }) {
        for (const auto& [code, boxes] : *rows)
            FResidentControls.push_back(boxes.Month);
        for (const auto& [code, boxes] : *rows)
            FResidentControls.push_back(boxes.YTD);
    }
    if (FYear.MethodFollowsResident)
        FResidentControls.push_back(FMethod);
}

// Asks the rate provider of the form's own year for the chosen month and takes both shares from
// the one answer. The rates arrive as text, so each passes through CalcEPFRate; one that is not a
// number puts 0 in its box.
void TfmPayrollCalculator_MY::MonthChanged()
{
    const IEPFRateProviderPtr provider = NewPayrollProcessorFactory_MY(FYear.Year)->NewEPFRateProvider();
    const TEPFRate rate = provider->GetEPFRate(FYear.Year, FMonth->value(), false);
    SetDefault_EE_EPFRate(CalcEPFRate(rate.EmployeeRate));
    SetDefault_ER_EPFRate(CalcEPFRate(rate.EmployerRate));
}

// Keeps the rate as the default and shows it in the box at once. The calculation reads the box and
// not the stored default, so a rate typed over it is the one that counts.
void TfmPayrollCalculator_MY::SetDefault_EE_EPFRate(Currency rate)
{
    FDefault_EE_EPFRate = rate;
    FEE_EPF_Rate->setText(rate.ToString());
}

void TfmPayrollCalculator_MY::SetDefault_ER_EPFRate(Currency rate)
{
    FDefault_ER_EPFRate = rate;
    FER_EPF_Rate->setText(rate.ToString());
}

// Disabling a control does not clear it: ReadInput still reads its amount and passes it on
// together with TaxResident = false. The method is the exception, as it is put back to the second
// entry where it follows residence, and it stays there when the box is ticked again.
void TfmPayrollCalculator_MY::TaxResidentClicked()
{
    const bool resident = FTaxResident->isChecked();
    for (QWidget* w : FResidentControls)
        w->setEnabled(resident);
    if (!resident && FYear.MethodFollowsResident)
        FMethod->setCurrentIndex(1);
}

TPayrollCalculatorToggles TfmPayrollCalculator_MY::TogglesOf(const TToggleRow& row)
{
    TPayrollCalculatorToggles t;
    // Without buttons the EPF, SOCSO and PCB flags keep the defaults of TPayrollCalculatorToggles.
    // EIS is always assigned, and is false where there is no button for it.
    if (row.EPF) {
        t.EPF = row.EPF->isChecked();
        t.SOCSO = row.SOCSO->isChecked();
        t.PCB = row.PCB->isChecked();
    }
    t.EIS = row.EIS && row.EIS->isChecked();
    return t;
}

// Works in two passes: first every box in FAmounts is parsed into a map, then the input is put
// together from that map and the other controls. Nothing on the form is changed, so a throw leaves
// it as the user typed it. The first unreadable box, in the order the boxes were made, is the one
// reported.
TPayrollCalculatorInput TfmPayrollCalculator_MY::ReadInput() const
{
    // Every box is read before anything is computed, so a box that cannot
    // be read leaves no result from the others.
    std::map<const QLineEdit*, Currency> values;
    for (const auto& [box, caption] : FAmounts) {
        Currency value;
        const QString text = box->text().trimmed();
        // Despite its name the flag also covers the number of children. These three boxes are
        // parsed with the reader's last argument off and must not be negative: "-1" children is
        // refused with the same message as a text that is no number. The sign test does not apply
        // to the amount boxes.
        const bool rate = box == FEE_EPF_Rate || box == FER_EPF_Rate || box == FChildNo;
        if (!TryReadTypedRate(text, value, !rate) || (rate && value.Sign() < 0))
            throw EUserError(FormatResString(rc_PayrollCalculatorNotANumber, { caption, box->text() }));
        values[box] = value;
    }
    // A null box counts as zero, which lets amounts(FLevy) work in a year without a levy. A box
    // that exists but is missing from FAmounts makes values.at throw, so a new input box has to be
    // made with a caption.
    const auto at = [&values](const QLineEdit* box) { return box ? values.at(box) : Currency(); };
    const auto amounts = [&at](const TRow& r) { return TPayrollCalculatorAmounts { at(r.Month), at(r.YTD) }; };

    TPayrollCalculatorInput in;
    in.Month = FMonth->value();
    in.Male = FMale->isChecked();
    // The four buttons form an exclusive group with Single checked at the start, so one of them is
    // always on and "W" can be the remaining case.
    in.MaritalStatus = FSingle->isChecked()    ? QStringLiteral("S")
        : FMarried->isChecked()                ? QStringLiteral("M")
        : FDivorced->isChecked()               ? QStringLiteral("D")
                                               : QStringLiteral("W");
    in.TaxResident = FTaxResident->isChecked();
    in.Disabled = FDisabled->isChecked();
    in.SpouseWorking = FSpouseWorking->isChecked();
    in.SpouseDisabled = FSpouseDisabled->isChecked();
    in.Children = at(FChildNo);
    in.EmployeeEPFRate = at(FEE_EPF_Rate);
    in.EmployerEPFRate = at(FER_EPF_Rate);
    in.EISType = FEISType ? FEISType->currentData().toInt() : 1;
    in.SOCSOCategory = FSOCSOCategory1->isChecked() ? 1 : 2;
    in.Method = FMethod->currentData().toInt();
    in.RE_Normal = at(FMth_RE_Normal);
    in.RE_Additional = at(FMth_RE_Additional);
    in.DE_Normal = at(FMth_DE_Normal);
    in.DE_Additional = at(FMth_DE_Additional);
    in.RE_NormalToggles = TogglesOf(FRE_NormalToggles);
    in.RE_AdditionalToggles = TogglesOf(FRE_AdditionalToggles);
    in.DE_NormalToggles = TogglesOf(FDE_NormalToggles);
    in.DE_AdditionalToggles = TogglesOf(FDE_AdditionalToggles);
    in.YTD_RE_Normal = at(FYTD_RE_Normal);
    in.YTD_EPF_Normal = at(FYTD_EPF_Normal);
    in.YTD_RE_Additional = at(FYTD_RE_Additional);
    in.YTD_EPF_Additional = at(FYTD_EPF_Additional);
    in.Zakat = amounts(FZakat);
    in.Levy = amounts(FLevy);
    in.YTD_PCB_Normal = at(FYTD_PCB_Normal);
    in.YTD_PCB_Additional = at(FYTD_PCB_Additional);
    // Every relief and benefit gets an entry, also when both of its amounts are zero. The order in
    // which the payroll takes the reliefs is not settled here but by the year's ComputeCodes.
    for (const auto& [code, boxes] : FReliefs)
        in.Reliefs[code] = amounts(boxes);
    for (const auto& [code, boxes] : FBenefits)
        in.Benefits[code] = amounts(boxes);
    return in;
}

// Reading and computing have separate handlers. When a box cannot be read, the earlier payroll is
// dropped and the result labels go back to zero, so figures from other input do not stand beside
// the bad entry. In both handlers UpdateActions follows the reset, which turns Print and Reset
// off.
void TfmPayrollCalculator_MY::Calculate()
{
    TPayrollCalculatorInput in;
    try {
        in = ReadInput();
    } catch (const std::exception& e) {
        FPayroll.reset();
        ClearResults();
        UpdateActions();
        TDialogs::ShowException(e);
        return;
    }
    // A calculation that fails leaves no payroll behind, so no unfinished
    // worksheet can be printed.
    FPayroll.reset();
    try {
        // The payroll stays in a local variable until its result has been taken from it as well;
        // only then does FPayroll receive it. The reset in the handler below is for a failure
        // after that point, while the figures are being shown.
        const IMY_Payroll_2009Ptr payroll = TPayrollCalculatorRun::Compute(FYear, in);
        const TPayrollCalculatorResult result = TPayrollCalculatorResult::Of(payroll);
        FPayroll = payroll;
        ShowResults(result, in);
    } catch (const std::exception& e) {
        FPayroll.reset();
        UpdateActions();
        TDialogs::ShowException(e);
        return;
    }
    UpdateActions();
}

void TfmPayrollCalculator_MY::ShowResults(const TPayrollCalculatorResult& r, const TPayrollCalculatorInput& in)
{
    // The two net figures come from what was typed, not from the payroll: 5,000 normal
    // remuneration less 200 normal deduction shows 4,800, whichever toggles are pressed. The
    // remaining figures are those of the calculation.
    FMth_RE_Normal_2->setText(CalcAmountText(in.RE_Normal - in.DE_Normal));
    FMth_RE_Additional_2->setText(CalcAmountText(in.RE_Additional - in.DE_Additional));
    FMth_EPF_Normal->setText(CalcAmountText(r.EPF_Normal));
    FMth_EPF_Additional->setText(CalcAmountText(r.EPF_Additional));
    FEE_EPF->setText(CalcAmountText(r.EmployeeEPF));
    FER_EPF->setText(CalcAmountText(r.EmployerEPF));
    // The employee and employer EIS labels are made together, so testing one is enough for both.
    if (FEE_EIS) {
        FEE_EIS->setText(CalcAmountText(r.EmployeeEIS));
        FER_EIS->setText(CalcAmountText(r.EmployerEIS));
    }
    FEE_SOCSO->setText(CalcAmountText(r.EmployeeSOCSO));
    FER_SOCSO->setText(CalcAmountText(r.EmployerSOCSO));
    FPCB->setText(CalcAmountText(r.PCB));
    FTotalNetPay->setText(CalcAmountText(r.NetPay));
}

void TfmPayrollCalculator_MY::ClearResults()
{
    // The list contains the EIS labels even where the year has none, hence the test for null.
    for (QLabel* l : { FEE_EPF, FER_EPF, FEE_EIS, FER_EIS, FEE_SOCSO, FER_SOCSO, FPCB, FTotalNetPay })
        if (l)
            l->setText(kCalcZero);
}

void TfmPayrollCalculator_MY::Reset()
{
    // Zeroes every entry box, the children and the EPF rates included, so the lines that give
    // those three their own texts have to come after this loop. The month, the EIS type, the
    // toggles and the method are left as they are.
    for (const auto& [box, caption] : FAmounts)
        box->setText(kCalcZero);
    // The four output boxes have no caption and so are not in FAmounts; they need a loop of their
    // own.
    for (QLineEdit* box : { FMth_RE_Normal_2, FMth_RE_Additional_2, FMth_EPF_Normal, FMth_EPF_Additional })
        box->setText(kCalcZero);
    FMale->setChecked(true);
    FSingle->setChecked(true);
    FSOCSOCategory1->setChecked(true);
    FTaxResident->setChecked(true);
    // setChecked does not emit clicked, so the controls that were disabled for a non-resident are
    // enabled again by this call. With the box ticked it does not touch the method.
    TaxResidentClicked();
    FSpouseWorking->setChecked(false);
    FDisabled->setChecked(false);
    FSpouseDisabled->setChecked(false);
    FChildNo->setText(QStringLiteral("0"));
    // Fixed figures, not the month's defaults.
    FEE_EPF_Rate->setText(QStringLiteral("11"));
    FER_EPF_Rate->setText(QStringLiteral("12"));
    ClearResults();
    FPayroll.reset();
    UpdateActions();
}

void TfmPayrollCalculator_MY::Print(int language)
{
    // The button is disabled while there is no payroll; the test also covers a call that reaches
    // this method by another way, since everything below reads from FPayroll.
    if (!FPayroll)
        return;
    TDialogs::Guard([this, language] {
        const IPayrollCalculatorPrintPtr print = TPayrollCalculatorPrint::Current();
        if (!print)
            throw EUserError(FormatResString(rc_FormNotInThisBuild, { QStringLiteral("The PCB worksheet viewer") }));
        // The method of the calculation, not the combo's choice since.
        const auto attribute = IntfCast<IMY_PayrollAttribute>(FPayroll->GetPayrollAttr());
        const IPayrollFrequencyItemPtr run = FPayroll->GetFrequency();
        // Month and year come from the calculated payroll, so turning the month box afterwards
        // does not change the title. With an English locale, March 2024 gives "Payroll Calculator
        // - Mar 2024". The month's name follows the application's locale and not the language
        // chosen for the worksheet.
        const QString title = Format(QStringLiteral("Payroll Calculator - %s %d"),
            { QLocale().monthName(run->GetPayrollMonth(), QLocale::ShortFormat), run->GetPayrollYear() });
        print->Print(title, int(attribute->GetSTD2009()), FPayroll->GetSTDInfo(), language);
    });
}

// Has to be called after each change of FPayroll, as nothing else updates the two buttons. Reset
// therefore becomes available only after a calculation has succeeded, and goes off again once it
// has been used.
void TfmPayrollCalculator_MY::UpdateActions()
{
    const bool calculated = bool(FPayroll);
    FPrint->setEnabled(calculated);
    FReset->setEnabled(calculated);
}
