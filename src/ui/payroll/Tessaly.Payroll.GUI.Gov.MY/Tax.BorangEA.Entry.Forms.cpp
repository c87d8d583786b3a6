/*
 * Builds the on-screen entry forms for the yearly EA and EC remuneration statements. Each concrete
 * form hands its base a heading, a list of lines and a layout year; the base constructor looks
 * every box up in that year's layout and makes an editor suited to the field's type. BindEditors
 * then ties the year label and the editors to their fields through a binder. Amounts use an editor
 * that keeps the raw text apart from the formatted display, so binding goes through its own
 * accessors rather than the visible text.
 */
#include "Tax.BorangEA.Entry.Forms.h"

#include <QtGui/QFocusEvent>
#include <algorithm>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Exact.h"
#include "Format.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"

// ---------------------------------------------------------------- amounts

TBorangMoneyEdit::TBorangMoneyEdit(QString format, QWidget* parent)
    : QLineEdit(parent)
    , FFormat(std::move(format))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Takes a value from outside, normally through the binder. The raw text is kept as given; while
// the user is in the box it is shown raw, otherwise formatted.
void TBorangMoneyEdit::SetAmountText(const QString& text)
{
    FAmount = text;
    if (FTyping)
        setText(text);
    else
        ShowFormatted();
}

// Gives the raw amount, not the display. With 1234.5 stored and 1,234.50 shown, an unfocused box
// still answers 1234.5; a focused one answers what has been typed so far, since FAmount is not
// updated until focus leaves.
QString TBorangMoneyEdit::AmountText() const
{
    return FTyping ? text().trimmed() : FAmount;
}

// Changes the visible text only and leaves FAmount alone. It uses setText, which does not emit
// editingFinished, so reformatting does not report an edit to the binder.
void TBorangMoneyEdit::ShowFormatted()
{
    Exact value;
    // Empty text stays empty rather than turning into a zero, and text that does not parse is
    // shown as it stands, so the user can see and correct it.
    setText(FAmount.trimmed().isEmpty() || !Exact::TryParse(FAmount.trimmed(), value) ? FAmount : FormatFloat(FFormat, value));
}

void TBorangMoneyEdit::focusInEvent(QFocusEvent* event)
{
    // The flag goes up before the text is swapped, so from here on AmountText reads the box
    // itself.
    FTyping = true;
    // The raw text replaces the formatted one before the base handler runs. On tabbing in,
    // QLineEdit selects the whole text there, and a later setText would clear that selection.
    setText(FAmount);
    QLineEdit::focusInEvent(event);
}

void TBorangMoneyEdit::focusOutEvent(QFocusEvent* event)
{
    // The binder reads the typed text as editing finishes, within this.
    QLineEdit::focusOutEvent(event);
    // Without this test, a focus loss when no typing was under way would store the formatted
    // display, such as 1,234.50, as the raw amount.
    if (FTyping) {
        // The flag drops before the text is stored and reformatted. From then on AmountText
        // answers from FAmount, which the next line fills with the trimmed text while the box
        // still shows it raw.
        FTyping = false;
        FAmount = text().trimmed();
        ShowFormatted();
    }
}

// ---------------------------------------------------------------- forms

namespace {
// The three parts are the pictures for positive, negative and zero: 1234.5 shows as 1,234.50 and
// zero as a lone dash. That dash is one reason the display must not be read back as the value.
const QString kBorangMoneyFormat = QStringLiteral(",0.00;-,0.00;-");

// Makes one label of the form. Callers pass the horizontal alignment alone, as vertical centring
// is added here.
QLabel* BorangEntryLabel(QWidget* parent, const QString& text, qreal scale = 1, bool bold = false, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(bold);
    // The scale multiplies the label's own font size, so headings follow the user's font: 2.4
    // turns 9 points into 21.6.
    if (scale != 1)
        f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
} // namespace

// Lays out the heading, then one grid row for each line whose box the layout knows. The lines are
// needed only while this runs, so callers may pass a temporary list. The flag ec and the layout
// year together pick the layout, and both must suit the list, because a box name missing from the
// layout is dropped without a message.
TBorangEntryForm::TBorangEntryForm(QWidget* owner, const char* objectName, const char* caption, const TBorangEntryHeading& heading,
    const std::vector<TBorangEntryLine>& lines, int layoutYear, bool ec)
    : QWidget(owner)
    , FYearField(QLatin1String(heading.YearField))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QLatin1String(caption));
    // A child widget does not paint its own background by default; without this the white set
    // below would not show when the form sits inside another widget.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Keyed by the upper-case name, so the line lists and the layout may differ in case: B_1_A and
    // B_1_a find the same field.
    std::map<QString, TBorangField> fields;
    // Both branches are wrapped in the same pointer type, because the conditional operator needs
    // one common type.
    const std::shared_ptr<IBorangLayout> layout = ec ? std::shared_ptr<IBorangLayout>(TBorangECFactory::New(layoutYear))
                                                     : std::shared_ptr<IBorangLayout>(TBorangEAFactory::New(layoutYear));
    // Each field is copied into the map, and emplace keeps the first one if two names differ only
    // in case.
    layout->ForEach([&](const TBorangField& f) { fields.emplace(f.Name.toUpper(), f); });

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(18, 12, 18, 18);
    v->setSpacing(2);
    // The heading as the printed form has it.
    auto* top = new QGridLayout();
    top->setColumnStretch(1, 1);
    top->addWidget(BorangEntryLabel(this, QLatin1String(heading.FormCode)), 0, 0);
    top->addWidget(BorangEntryLabel(this, QStringLiteral("MALAYSIA"), 1.1, true, Qt::AlignHCenter), 0, 1);
    auto* letters = BorangEntryLabel(this, QLatin1String(heading.Letters), 2.4, true, Qt::AlignRight);
    letters->setObjectName(QStringLiteral("lbFormLetters"));
    // The large letters span rows 0 to 2 of the right column, beside the three title lines; the
    // banner takes row 3 under them, level with the year.
    top->addWidget(letters, 0, 2, 3, 1);
    top->addWidget(BorangEntryLabel(this, heading.Malay ? QStringLiteral("CUKAI PENDAPATAN") : QStringLiteral("INCOME TAX"), 1.1, true, Qt::AlignHCenter), 1, 1);
    top->addWidget(BorangEntryLabel(this,
                       heading.Malay ? QStringLiteral("PENYATA SARAAN DARIPADA PENGGAJIAN") : QStringLiteral("STATEMENT OF REMUNERATION FROM EMPLOYMENT"),
                       1, true, Qt::AlignHCenter),
        2, 1);
    // The stretches on both sides keep the caption and the year together in the centre. The year
    // label starts empty and gets its text through the binding.
    auto* yearRow = new QHBoxLayout();
    yearRow->addStretch(1);
    yearRow->addWidget(BorangEntryLabel(this, heading.Malay ? QStringLiteral("BAGI TAHUN BERAKHIR 31 DISEMBER") : QStringLiteral("FOR THE YEAR ENDED 31 DECEMBER"), 1, true));
    FYear = BorangEntryLabel(this, QString(), 1.1, true);
    FYear->setObjectName(QStringLiteral("lbYear"));
    yearRow->addWidget(FYear);
    yearRow->addStretch(1);
    top->addLayout(yearRow, 3, 1);
    auto* banner = BorangEntryLabel(this, QLatin1String(heading.Banner), 1, true, Qt::AlignHCenter);
    banner->setObjectName(QStringLiteral("lbBanner"));
    banner->setStyleSheet(QStringLiteral("background:#000; color:#fff; padding:2px 6px;"));
    top->addWidget(banner, 3, 2);
    v->addLayout(top);
    v->addSpacing(6);

    // Column 0 holds the item number, column 1 the caption, which takes the spare width, and
    // column 2 the editor.
    auto* g = new QGridLayout();
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    g->setColumnMinimumWidth(0, 44);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(2, 230);
    int row = 0;
    for (const TBorangEntryLine& line : lines) {
        // A line with a null Box is a section heading. It spans all three columns, takes a row of
        // its own and gets no editor, so it is not bound. It is shown even if none of the boxes
        // under it are in the layout.
        if (!line.Box) {
            auto* section = BorangEntryLabel(this, QStringLiteral("%1   %2").arg(QLatin1String(line.Number), QLatin1String(line.Caption)), 1, true);
            section->setStyleSheet(QStringLiteral("background:#e6e6e6; padding:2px 4px;"));
            g->addWidget(section, row++, 0, 1, 3);
            continue;
        }
        const QString box = QLatin1String(line.Box);
        const auto it = fields.find(box.toUpper());
        // Skipping happens before row is raised, so a missing box leaves no gap in the grid.
        if (it == fields.end())
            continue; // a box the layout does not keep is not offered
        const TBorangField& field = it->second;
        QWidget* editor;
        // Size is used in two ways. For a decimal field it picks the display picture: 1 gives one
        // decimal with negatives in brackets, so -2.5 shows as (2.5), and other sizes give the
        // money format. For a text field it is the greatest number of characters.
        if (field.DataType == TFieldType::Decimal) {
            auto* money = new TBorangMoneyEdit(field.Size == 1 ? QStringLiteral("0.0;(0.0)") : kBorangMoneyFormat, this);
            money->setFixedWidth(150);
            editor = money;
        } else {
            auto* edit = new QLineEdit(this);
            // A date is edited as text with the expected form as placeholder, and its Size is not
            // looked at.
            if (field.DataType == TFieldType::Date) {
                edit->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
                edit->setFixedWidth(150);
            } else if (field.Size > 0) {
                // The limit stops the user from typing more than the field's size. A size of 40
                // still gets the 200 pixel minimum width, 41 gets 300. With a size of zero neither
                // limit nor width is set.
                edit->setMaxLength(field.Size);
                edit->setMinimumWidth(field.Size > 40 ? 300 : 200);
            }
            editor = edit;
        }
        // The name uses the layout's spelling of the field, not that of the line list, so a field
        // spelled A_1 there gives edA_1.
        editor->setObjectName(QStringLiteral("ed%1").arg(field.Name));
        auto* number = BorangEntryLabel(this, QLatin1String(line.Number), 1, true);
        auto* text = BorangEntryLabel(this, QLatin1String(line.Caption));
        // Some captions are whole sentences; wrapping lets them grow downwards instead of forcing
        // the form wider.
        text->setWordWrap(true);
        text->setBuddy(editor);
        g->addWidget(number, row, 0);
        g->addWidget(text, row, 1);
        g->addWidget(editor, row, 2, Qt::AlignLeft);
        // The layout's spelling is stored here too, and it is the name BindEditors passes on. The
        // list keeps screen order and does not hold headings, skipped boxes or the year label.
        FEditors.emplace_back(field.Name, editor);
        ++row;
    }
    v->addLayout(g);
    // The stretch takes up spare height, so the rows stay packed at the top when the form is
    // taller than its content.
    v->addStretch(1);
    setMinimumWidth(820);
}

// Finds an editor by box name, ignoring case as the constructor's lookup does. The result is null
// for a box the layout does not have, so a caller must check it. The year is not found this way,
// because it is a label kept outside the list.
QWidget* TBorangEntryForm::EditorOf(const QString& box) const
{
    for (const auto& [name, editor] : FEditors)
        if (name.compare(box, Qt::CaseInsensitive) == 0)
            return editor;
    return nullptr;
}

// Ties the year and every editor to its field. Each call adds another editingFinished connection
// per amount box, so calling it twice with one binder would report each edit twice.
void TBorangEntryForm::BindEditors(TEntryFormBinder& binder)
{
    // The local copy lets the two lambdas capture the label pointer itself instead of the form.
    QLabel* year = FYear;
    // A label has no editing of its own, so the binder is given the functions that write and read
    // its text. The field name comes from the heading: EAYear or ECYear.
    binder.Bind(FYear, FYearField, TEntryFormBinder::TAccess { [year](const QString& text) { year->setText(text); }, [year] { return year->text(); } });
    for (const auto& [name, editor] : FEditors) {
        if (auto* money = qobject_cast<TBorangMoneyEdit*>(editor)) {
            // An amount box needs its own accessors because its visible text may be formatted.
            // Reading text() directly could hand 1,234.50, or the dash for zero, to the field.
            binder.Bind(money, name, TEntryFormBinder::TAccess { [money](const QString& text) { money->SetAmountText(text); }, [money] { return money->AmountText(); } });
            // When focus leaves, this signal comes from the base focusOutEvent, while the box
            // still counts as being typed in, so the binder reads the new text and not the old
            // FAmount. Naming the binder as context ends the connection when it is destroyed,
            // which matters because the lambda holds a reference to it.
            connect(money, &QLineEdit::editingFinished, &binder, [&binder, money] { binder.WidgetChanged(money); });
        } else {
            // Text and date boxes show exactly what they hold, so they need no accessors, and no
            // signal is connected for them here.
            binder.Bind(editor, name);
        }
    }
}

// ---------------------------------------------------------------- layouts

namespace {
// The heading and sections A and B of the EA forms of 2016 on.
std::vector<TBorangEntryLine> EA2016Lines(bool donations)
{
    // Each entry is box name, printed number and caption, and their order is the order on screen.
    // An empty number continues the item above. The constructor reads these strings as Latin-1, so
    // a caption with UTF-8 characters outside ASCII would come out garbled.
    std::vector<TBorangEntryLine> lines {
        { "HD_1", "", "No. Siri" },
        { "HD_2", "", "No. Majikan E" },
        { "HD_3", "", "No. Cukai Pendapatan Pekerja" },
        { "HD_4", "", "Cawangan LHDNM" },
        { nullptr, "A", "BUTIRAN PEKERJA" },
        { "A_1", "1.", "Nama Penuh Pekerja / Pesara (En./Cik/Puan)" },
        { "A_2", "2.", "Jawatan" },
        { "A_3", "3.", "No. Kakitangan / No. Gaji" },
        { "A_4", "4.", "No. K.P. Baru" },
        { "A_5", "5.", "No. Pasport" },
        { "A_6", "6.", "No. KWSP" },
        { "A_7", "7.", "No. PERKESO" },
        { "A_8", "8.", "Bilangan anak yang layak untuk pelepasan cukai" },
        { "A_9_a", "9.(a)", "Tarikh mula berkhidmat (jika tidak bekerja sepanjang tahun)" },
        { "A_9_b", "(b)", "Tarikh berhenti kerja (jika tidak bekerja sepanjang tahun)" },
        { nullptr, "B", "PENDAPATAN PENGGAJIAN, MANFAAT DAN TEMPAT KEDIAMAN (Tidak termasuk elaun / perkuisit / pemberian / manfaat yang dikecualikan cukai)" },
        { "B_1_a", "1.(a)", "Gaji kasar, upah atau gaji cuti (termasuk gaji lebih masa)" },
        { "B_1_b", "(b)", "Fi (termasuk fi pengarah), komisen atau bonus" },
        { "B_1_c_1", "(c)", "Tip kasar, perkuisit, penerimaan sagu hati atau elaun-elaun lain: nyatakan" },
        { "B_1_c_2", "", "Jumlah tip, perkuisit, sagu hati atau elaun lain" },
        { "B_1_d", "(d)", "Cukai Pendapatan yang dibayar oleh Majikan bagi pihak Pekerja" },
        { "B_1_e", "(e)", "Manfaat Skim Opsyen Saham Pekerja (ESOS)" },
        { "B_1_f_1", "(f)", "Ganjaran bagi tempoh dari" },
        { "B_1_f_2", "", "hingga" },
        { "B_1_f_3", "", "Ganjaran" },
        { "B_2_a", "2.", "Butiran bayaran tunggakan dan lain-lain bagi tahun-tahun terdahulu dalam tahun semasa: jenis pendapatan (a)" },
        { "B_2_b", "", "jenis pendapatan (b)" },
        { "B_2_1", "", "Jumlah" },
        { "B_3_1", "3.", "Manfaat berupa barangan: nyatakan" },
        { "B_3_2", "", "Nilai manfaat berupa barangan" },
        { "B_4_1", "4.", "Nilai tempat kediaman (Alamat)" },
        { "B_4_2", "", "Nilai tempat kediaman" },
        { "B_5", "5.", "Bayaran balik daripada Kumpulan Wang Simpanan / Pencen yang tidak diluluskan" },
        { "B_6", "6.", "Pampasan kerana kehilangan pekerjaan" },
        { nullptr, "C", "PENCEN DAN LAIN-LAIN" },
        { "C_1", "1.", "Pencen" },
        { "C_2", "2.", "Anuiti atau Bayaran Berkala yang lain" },
        { "C_3", "", "JUMLAH" },
        { nullptr, "D", "JUMLAH POTONGAN" },
        { "D_1", "1.", "Potongan Cukai Bulanan (PCB) yang dibayar kepada LHDNM" },
        { "D_2", "2.", "Arahan Potongan CP 38" },
        { "D_3", "3.", "Zakat yang dibayar melalui potongan gaji" },
    };
    // The donation item takes D_4 and pushes the rest down by one: the TP1 reliefs move from D_4_a
    // and D_4_b to D_5_a and D_5_b, and the child relief from D_5 to D_6. Box names move with the
    // printed numbers, so the flag must match the layout year the form passes.
    if (donations) {
        lines.insert(lines.end(), {
            { "D_4", "4.", "Derma / hadiah / sumbangan diluluskan yang dibayar melalui potongan gaji" },
            { "D_5_a", "5.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "D_5_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji bulanan (Borang TP1)" },
            { "D_6", "6.", "Jumlah pelepasan bagi anak yang layak" },
        });
    } else {
        lines.insert(lines.end(), {
            { "D_4_a", "4.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "D_4_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji bulanan (Borang TP1)" },
            { "D_5", "5.", "Jumlah pelepasan bagi anak yang layak" },
        });
    }
    // Added after the choice above because lines appear in list order; the later sections are the
    // same for both variants.
    lines.insert(lines.end(), {
        { nullptr, "E", "CARUMAN YANG DIBAYAR OLEH PEKERJA KEPADA KUMPULAN WANG SIMPANAN / PENCEN YANG DILULUSKAN DAN PERKESO" },
        { "E_1_1", "1.", "Nama Kumpulan Wang" },
        { "E_1_2", "", "Amaun caruman yang wajib dibayar (bahagian pekerja sahaja)" },
        { "E_2", "2.", "PERKESO: Amaun caruman yang wajib dibayar (bahagian pekerja sahaja)" },
        { nullptr, "F", "JUMLAH ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
        { "F_1", "", "Jumlah" },
        { nullptr, "", "MAJIKAN" },
        { "FT_1", "", "Tarikh" },
        { "FT_2", "", "Nama Pegawai" },
        { "FT_3", "", "Jawatan" },
        { "FT_4_1", "", "Nama dan Alamat Majikan" },
        { "FT_4_2", "", "" },
        { "FT_5", "", "No. Telefon Majikan" },
    });
    return lines;
}

// The EA forms of 2005 and 2008: the English and the Malay captions.
std::vector<TBorangEntryLine> EA2008Lines(bool english)
{
    // Picks one of two literals, Malay first. The list stores the bare pointer, so both arguments
    // must outlive it, as string literals do; text from a temporary string would not.
    const auto t = [english](const char* malay, const char* inEnglish) { return english ? inEnglish : malay; };
    // Both languages share the box names, so a line added here shows in both forms if their
    // layouts have the box. In section F the last digit is the payment and the middle one the
    // detail: F_1_1 to F_5_1 describe the first payment, F_1_2 to F_5_2 the second.
    std::vector<TBorangEntryLine> lines {
        { "HD_1", "", t("No. Siri", "Serial No.") },
        { "HD_2", "", t("No. Majikan E", "Employer's No. E") },
        { "HD_3", "", t("No. Cukai Pendapatan Pekerja", "Employee's Income Tax No.") },
        { "HD_4", "", t("Cawangan LHDNM", "LHDNM Branch") },
        { nullptr, "A", t("BUTIRAN PEKERJA", "PARTICULARS OF EMPLOYEE") },
        { "A_1_3", "1.", t("Nama Penuh Pekerja / Pesara", "Full Name of Employee / Pensioner") },
        { "A_2", "2.", t("Jawatan", "Job Designation") },
        { "A_3", "3.", t("No. Kakitangan / No. Gaji", "Staff No. / Payroll No.") },
        { "A_4", "4.", t("No. K.P. Baru", "New I.C. No.") },
        { "A_5", "5.", t("No. K.P. Lama", "Old I.C. No.") },
        { "A_6", "6.", t("No. KWSP", "EPF No.") },
        { "A_7_a", "7.", t("Tarikh mula berkhidmat", "Date of commencement of employment") },
        { "A_7_b", "", t("Tarikh berhenti kerja", "Date of cessation of employment") },
        { nullptr, "B", t("PENDAPATAN PENGGAJIAN, MANFAAT DAN TEMPAT KEDIAMAN", "EMPLOYMENT INCOME, BENEFITS AND LIVING ACCOMMODATION") },
        { "B_1", "1.(a)", t("Gaji kasar, upah atau gaji cuti (termasuk gaji lebih masa)", "Gross salary, wages or leave pay (including overtime pay)") },
        { "B_1_2_1", "(b)", t("Bonus bagi tempoh dari", "Bonus for the period from") },
        { "B_1_2_2", "", t("hingga", "to") },
        { "B_1_2_3", "", t("Fi, komisen atau bonus", "Fees, commission or bonus") },
        { "B_1_3_1", "(c)", t("Tip kasar, perkuisit dan elaun lain: nyatakan", "Gross tips, perquisites and other allowances: specify") },
        { "B_1_3_2", "", t("Jumlah", "Amount") },
        { "B_1_4_1", "(d)", t("Cukai pendapatan yang ditanggung oleh majikan", "Income tax borne by the employer") },
        { "B_2_a_1", "2.(a)", t("Tarikh kereta disediakan", "Date the motorcar was provided") },
        { "B_2_a_2", "", t("Jenis", "Type") },
        { "B_2_a_3", "", t("Tahun dibuat", "Year made") },
        { "B_2_a_4", "", t("Model", "Model") },
        { "B_2_a_i", "(i)", t("Nilai kereta dan petrol", "Value of motorcar and petrol") },
        { "B_2_a_ii", "(ii)", t("Nilai pemandu", "Value of driver") },
        { "B_2_b", "(b)", t("Elektrik, air, telefon dan manfaat lain", "Electricity, water, telephone and other benefits") },
        { "B_2_c_i", "(c)(i)", t("Separa perabot", "Semi-furnished") },
        { "B_2_c_ii", "(ii)", t("Perabot penuh", "Fully furnished") },
        { "B_2_c_iii_1", "(iii)", t("Perabot dan kelengkapan", "Furniture and fittings") },
        { "B_2_c_iii_2", "", t("Kelengkapan dapur", "Kitchen equipment") },
        { "B_2_c_iii_3", "", t("Hiburan dan rekreasi", "Entertainment and recreation") },
        { "B_2_d", "(d)", t("Pembantu rumah dan tukang kebun", "Household servant and gardener") },
        { "B_2_e", "(e)", t("Cuti percutian", "Leave passage") },
        { "B_2_f", "(f)", t("Lain-lain", "Others") },
        { "B_3_1", "3.", t("Nilai tempat kediaman (Alamat)", "Value of living accommodation (Address)") },
        { "B_3_2", "", t("Nilai", "Value") },
        { "B_4", "4.", t("Bayaran balik daripada Kumpulan Wang yang tidak diluluskan", "Refund from an unapproved provident or pension fund") },
        { "B_5", "5.", t("Pampasan kerana kehilangan pekerjaan", "Compensation for loss of employment") },
        { nullptr, "C", t("PENCEN DAN LAIN-LAIN", "PENSIONS AND OTHERS") },
        { "C_1", "1.", t("Pencen", "Pension") },
        { "C_2", "2.", t("Anuiti atau bayaran berkala lain", "Annuities or other periodical payments") },
        { "C_3", "", t("JUMLAH", "TOTAL") },
        { nullptr, "D", t("JUMLAH POTONGAN", "TOTAL DEDUCTIONS") },
        { "D_1", "1.", t("Potongan Cukai Bulanan (PCB)", "Monthly tax deductions (PCB)") },
        { "D_2", "2.", t("Arahan Potongan CP 38", "CP 38 deductions") },
        { "D_3", "3.", t("Zakat yang dibayar melalui potongan gaji", "Zakat paid by salary deduction") },
        { nullptr, "E", t("CARUMAN KUMPULAN WANG SIMPANAN / PENCEN YANG DILULUSKAN", "CONTRIBUTIONS TO AN APPROVED PROVIDENT OR PENSION FUND") },
        { "E_1", "", t("Nama Kumpulan Wang", "Name of the fund") },
        { "E_2", "", t("Amaun caruman (bahagian pekerja sahaja)", "Contribution (employee's share only)") },
        { nullptr, "F", t("TUNGGAKAN DAN BAYARAN LAIN BAGI TAHUN-TAHUN TERDAHULU", "ARREARS AND OTHER PAYMENTS FOR PRECEDING YEARS") },
        { "F_1_1", "1.", t("Tahun dibayar", "Year paid for") },
        { "F_2_1", "", t("Jenis pendapatan", "Type of income") },
        { "F_3_1", "", t("Jumlah bayaran", "Total payment") },
        { "F_4_1", "", t("Caruman KWSP", "EPF contribution") },
        { "F_5_1", "", t("Potongan cukai berjadual", "Schedular tax deduction") },
        { "F_1_2", "2.", t("Tahun dibayar", "Year paid for") },
        { "F_2_2", "", t("Jenis pendapatan", "Type of income") },
        { "F_3_2", "", t("Jumlah bayaran", "Total payment") },
        { "F_4_2", "", t("Caruman KWSP", "EPF contribution") },
        { "F_5_2", "", t("Potongan cukai berjadual", "Schedular tax deduction") },
    };
    // The 2005 form lists the mobile phone among the furnishings.
    if (english) {
        // Headings have a null Box, so that is tested before the name is compared. The search must
        // succeed, since the insert goes one past its result; it does because the list above holds
        // B_2_c_iii_3 in both languages. Renaming that box means changing it here too.
        const auto after = std::find_if(lines.begin(), lines.end(), [](const TBorangEntryLine& l) { return l.Box && QLatin1String(l.Box) == QLatin1String("B_2_c_iii_3"); });
        // The insert may move the list's storage, after which the iterator found above is no
        // longer valid; it is not used again.
        lines.insert(after + 1, { "B_2_c_iii_4", "", "Mobile phone" });
    }
    // Section G goes in before the employer's lines below, so it follows F on the Malay form; the
    // English form passes from F straight to the employer.
    if (!english)
        lines.insert(lines.end(), {
            { nullptr, "G", "JUMLAH ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
            { "G_1", "", "Jumlah" },
        });
    // The employer's lines come last in both languages, so they are added after the optional
    // section.
    lines.insert(lines.end(), {
        { nullptr, "", t("MAJIKAN", "EMPLOYER") },
        { "FT_1", "", t("Tarikh", "Date") },
        { "FT_2", "", t("Nama Majikan", "Employer's name") },
        { "FT_3", "", t("Alamat Majikan", "Employer's address") },
    });
    return lines;
}

// Gives the lines of the EC forms of the later layouts, built like those of EA2016Lines: a common
// start, deductions that depend on the flag, and a common end.
std::vector<TBorangEntryLine> EC2016Lines(bool donations)
{
    // Total boxes such as B_5 are ordinary editors. Its caption names the items that make up the
    // sum, but nothing in this form adds them.
    std::vector<TBorangEntryLine> lines {
        { "HD_1", "", "No. Siri" },
        { "HD_2", "", "No. Majikan E" },
        { "HD_3", "", "No. Rujukan Cukai Pekerja" },
        { "HD_4", "", "Cawangan LHDNM" },
        { nullptr, "A", "BUTIRAN PEKERJA" },
        { "A_1", "1.", "Nama Penuh Pekerja" },
        { "A_2", "2.", "Jabatan" },
        { "A_3", "3.", "Jawatan" },
        { "A_4", "4.", "No. Kakitangan / No. Gaji" },
        { "A_5", "5.", "No. K.P. / Polis / Tentera / Pasport" },
        { "A_6", "6.", "No. KWSP" },
        { "A_7", "7.", "No. PERKESO" },
        { "A_8", "8.", "Bilangan anak yang layak untuk pelepasan cukai" },
        { "A_9_a", "9.(a)", "Tarikh mula berkhidmat" },
        { "A_9_b", "(b)", "Tarikh berhenti kerja" },
        { nullptr, "B", "GAJI DAN MANFAAT" },
        { "B_1_a", "1.(a)", "Gaji termasuk gaji cuti, bonus dan elaun bercukai" },
        { "B_1_b_1", "(b)", "Ganjaran bagi tempoh dari" },
        { "B_1_b_2", "", "hingga" },
        { "B_1_b_3", "", "Ganjaran" },
        { "B_2_1", "2.", "Manfaat berupa barangan: nyatakan" },
        { "B_2_2", "", "Nilai manfaat berupa barangan" },
        { "B_3", "3.", "Manfaat cuti percutian (jika ada)" },
        { "B_4_a", "4.", "Tunggakan bagi tahun-tahun terdahulu: jenis pendapatan (a)" },
        { "B_4_b", "", "jenis pendapatan (b)" },
        { "B_4_1", "", "Jumlah" },
        { "B_5", "5.", "Pendapatan bercukai ( B1 + B2 + B3 + B4 )" },
        { nullptr, "C", "JUMLAH POTONGAN" },
        { "C_1", "1.", "Potongan Cukai Bulanan (PCB)" },
        { "C_2", "2.", "Arahan Potongan CP 38" },
        { "C_3", "3.", "Zakat yang dibayar melalui potongan gaji" },
    };
    // The same shift as on the EA form, in section C: with donations the child relief is C_6,
    // without them it is C_5. The wrong flag would ask for boxes under the other variant's names.
    if (donations)
        lines.insert(lines.end(), {
            { "C_4", "4.", "Derma / hadiah / sumbangan diluluskan yang dibayar melalui potongan gaji" },
            { "C_5_a", "5.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "C_5_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji (Borang TP1)" },
            { "C_6", "6.", "Jumlah pelepasan bagi anak yang layak" },
        });
    else
        lines.insert(lines.end(), {
            { "C_4_a", "4.(a)", "Pelepasan yang dituntut melalui Borang TP1" },
            { "C_4_b", "(b)", "Zakat selain yang dibayar melalui potongan gaji (Borang TP1)" },
            { "C_5", "5.", "Jumlah pelepasan bagi anak yang layak" },
        });
    // The exempt items are four pairs, the kind in E_n_1 and its amount in E_n_2; the second of
    // each pair has no number because it belongs to the item above.
    lines.insert(lines.end(), {
        { nullptr, "D", "CARUMAN (BAHAGIAN PEKERJA SAHAJA)" },
        { "D_1", "1.", "KWSP" },
        { "D_2", "2.", "PERKESO" },
        { nullptr, "F", "ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
        { "E_1_1", "1.", "Jenis" },
        { "E_1_2", "", "Amaun dikecualikan" },
        { "E_2_1", "2.", "Jenis" },
        { "E_2_2", "", "Amaun dikecualikan" },
        { "E_3_1", "3.", "Jenis" },
        { "E_3_2", "", "Amaun dikecualikan" },
        { "E_4_1", "4.", "Jenis" },
        { "E_4_2", "", "Amaun dikecualikan" },
    });
    return lines;
}

// A constant, since this list has no variants. Unlike section F of the older EA list, the first
// digit is the payment here: E_1_1 to E_1_5 describe the first set of arrears, E_2_1 to E_2_5 the
// second.
const std::vector<TBorangEntryLine> kEC2009Lines {
    { "HD_1", "", "No. Siri" },
    { "HD_2", "", "No. Majikan E" },
    { "HD_3", "", "No. Rujukan Cukai Pekerja" },
    { "HD_4", "", "Cawangan LHDNM" },
    { nullptr, "A", "BUTIRAN PEKERJA" },
    { "A_1", "1.", "Nama Penuh Pekerja" },
    { "A_2", "2.", "Jabatan" },
    { "A_3", "3.", "Jawatan" },
    { "A_4", "4.", "No. Kakitangan / No. Gaji" },
    { "A_5", "5.", "No. K.P. Baru" },
    { "A_6", "6.", "No. K.P. Lama" },
    { "A_7", "7.", "No. KWSP" },
    { "A_8_a", "8.", "Tarikh mula berkhidmat" },
    { "A_8_b", "", "Tarikh berhenti kerja" },
    { nullptr, "B", "GAJI DAN MANFAAT" },
    { "B_1_A", "1.(a)", "Gaji" },
    { "B_1_B_1", "(b)", "Ganjaran bagi tempoh dari" },
    { "B_1_B_2", "", "hingga" },
    { "B_1_B_3", "", "Ganjaran" },
    { "B_2_1", "2.", "Manfaat berupa barangan: nyatakan" },
    { "B_2_2", "", "Nilai" },
    { "B_3_1", "3.", "Manfaat cuti percutian (jika ada)" },
    { nullptr, "C", "JUMLAH POTONGAN" },
    { "C_1", "1.", "Potongan Cukai Bulanan (PCB)" },
    { "C_2", "2.", "Arahan Potongan CP 38" },
    { "C_3", "3.", "Zakat" },
    { nullptr, "D", "CARUMAN" },
    { "D_1", "1.", "Caruman KWSP (bahagian pekerja sahaja)" },
    { nullptr, "E", "TUNGGAKAN BAGI TAHUN-TAHUN TERDAHULU" },
    { "E_1_1", "1.", "Tahun dibayar" },
    { "E_1_2", "", "Jenis pendapatan" },
    { "E_1_3", "", "Jumlah bayaran" },
    { "E_1_4", "", "Caruman KWSP" },
    { "E_1_5", "", "Potongan cukai berjadual" },
    { "E_2_1", "2.", "Tahun dibayar" },
    { "E_2_2", "", "Jenis pendapatan" },
    { "E_2_3", "", "Jumlah bayaran" },
    { "E_2_4", "", "Caruman KWSP" },
    { "E_2_5", "", "Potongan cukai berjadual" },
    { nullptr, "F", "ELAUN / PERKUISIT / PEMBERIAN / MANFAAT YANG DIKECUALIKAN CUKAI" },
    { "F_1_1", "1.", "Jenis" },
    { "F_1_2", "", "Amaun dikecualikan" },
    { "F_2_1", "2.", "Jenis" },
    { "F_2_2", "", "Amaun dikecualikan" },
    { "F_3_1", "3.", "Jenis" },
    { "F_3_2", "", "Amaun dikecualikan" },
    { "F_4_1", "4.", "Jenis" },
    { "F_4_2", "", "Amaun dikecualikan" },
};

// The banners tell the two statements apart: EA is for private sector employees, EC for those of
// government agencies. The 2005 form does not use this one, as it passes an English text of its
// own.
constexpr const char* kEABanner = "  Penyata Gaji Pekerja SWASTA  ";
constexpr const char* kECBanner = "  Penyata Gaji Pekerja AGENSI KERAJAAN";
} // namespace

// Two flags set the language and must agree: false in the heading gives the English titles, true
// to EA2008Lines the English captions.
TfmTax_BorangEA_2005::TfmTax_BorangEA_2005(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2005", "Income Tax EA",
          { "(C.P. 8A - Pin. 2005)", "EA", "EAYear", false, "PRIVATE SECTOR Employee's Statement of Remuneration" }, EA2008Lines(true), 2005, false)
{
}

// Shares its line list with the 2005 form, but in Malay and against the 2008 layout, so the mobile
// phone line is absent and section G is present.
TfmTax_BorangEA_2008::TfmTax_BorangEA_2008(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2008", "Income Tax EA", { "(C.P. 8A - Pin. 2008)", "EA", "EAYear", true, kEABanner },
          EA2008Lines(false), 2008, false)
{
}

// Passes false for donations, so the TP1 reliefs sit at D_4_a and D_4_b, to go with the 2016
// layout.
TfmTax_BorangEA_2016::TfmTax_BorangEA_2016(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2016", "Income Tax EA", { "(C.P. 8A - Pin. 2016)", "EA", "EAYear", true, kEABanner },
          EA2016Lines(false), 2016, false)
{
}

// Passes true for donations, which puts them at D_4 and the child relief at D_6, to go with the
// 2021 layout.
TfmTax_BorangEA_2021::TfmTax_BorangEA_2021(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2021", "Income Tax EA", { "(C.P. 8A - Pin. 2021)", "EA", "EAYear", true, kEABanner },
          EA2016Lines(true), 2021, false)
{
}

// The closing true selects the EC layouts; the year alone would not do, since 2016 and 2021 are
// used for both statements. The year label is bound to ECYear instead of EAYear.
TfmTax_BorangEC_2009::TfmTax_BorangEC_2009(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEC_2009", "Income Tax EC", { "(C.P. 8C - Pin. 2009)", "EC", "ECYear", true, kECBanner }, kEC2009Lines,
          2009, true)
{
}

// The variant without donations: reliefs at C_4_a and C_4_b, child relief at C_5.
TfmTax_BorangEC_2016::TfmTax_BorangEC_2016(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEC_2016", "Income Tax EC", { "(C.P. 8C - Pin. 2016)", "EC", "ECYear", true, kECBanner },
          EC2016Lines(false), 2016, true)
{
}

// The variant with donations at C_4. A form for another layout year needs its own class like this
// one, with heading, lines, year and the EC flag chosen together.
TfmTax_BorangEC_2021::TfmTax_BorangEC_2021(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEC_2021", "Income Tax EC", { "(C.P. 8C - Pin. 2021)", "EC", "ECYear", true, kECBanner },
          EC2016Lines(true), 2021, true)
{
}
