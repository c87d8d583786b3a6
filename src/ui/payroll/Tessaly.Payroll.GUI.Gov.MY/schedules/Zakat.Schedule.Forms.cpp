/*
 * Builds the month's zakat parameter form and grid, and hands the rows shown to a plug-in for
 * writing. SaveToFile looks up two plug-in exports by name, lists the formats through the first,
 * lets ChooseZakatFormat pick one, fills a document and passes it to the second.
 */
#include "Zakat.Schedule.Forms.h"

#include <QtWidgets/QSpinBox>

#include "Contrib.Fill.h"
#include "Grid.Model.h"
#include "Package.h"
#include "Payroll.MY.Zakat.h"
#include "Report.Dialogs.h"

namespace {
[[noreturn]] void ZakatNotAvailable()
{
    throw EUserError(QStringLiteral("Zakat file formats are not available"));
}
} // namespace

TPF_Zakat::TPF_Zakat(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("Zakat"))
{
}

std::vector<std::pair<QString, IValuePtr>> TPF_Zakat::GetDataParams()
{
    return {
        { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) },
    };
}

TDF_Zakat::TDF_Zakat(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Zakat"),
          { { "Employee", "Employee", false, false }, { "Last Paid", "LastPaid", true }, { "Amount", "Amount", true }, { "Zakat Type", "ZakatType" } },
          QStringLiteral("Employee"), true)
{
    setObjectName(QStringLiteral("DF_Zakat"));
}

void TDF_Zakat::AdjustColumns(TGridColumns& columns)
{
    // The field name is matched without regard to case; columns other than ZakatType pass through
    // unchanged.
    for (TGridColumn& c : columns)
        if (c.FieldName.compare(QLatin1String("ZakatType"), Qt::CaseInsensitive) == 0)
            c.Choices = { { TVariant(1), QStringLiteral("Pendapatan"), {} }, { TVariant(2), QStringLiteral("Harta"), {} } };
}

int TDF_Zakat::ChooseZakatFormat(const std::vector<std::pair<QString, QString>>& formats)
{
    if (formats.empty())
        return -1;
    if (formats.size() == 1)
        return 0;
    // Names keep the order of the pairs, so the picked index also finds the ID, even when two
    // formats share a name.
    QStringList names;
    for (const auto& [id, name] : formats)
        names << name;
    const int chosen = TListBoxDialog::Choose(QStringLiteral("Select Format"), names);
    return chosen >= 0 && chosen < int(formats.size()) ? chosen : -1;
}

void TDF_Zakat::SaveToFile()
{
    TDataItems& items = ItemsToSave();
    // Declared before the function pointers and the document, so it outlives both.
    TPackage package(Zakat::kZakatPackage);
    Zakat::TZakatForEachExport forEach = nullptr;
    Zakat::TNewZakatPFExport newZakatPF = nullptr;
    try {
        forEach = package.Export<Zakat::TZakatForEachExport>("ForEach");
        newZakatPF = package.Export<Zakat::TNewZakatPFExport>("NewZakatPF");
    } catch (const EPackageError&) {
        ZakatNotAvailable();
    }
    // An export that comes back null is told the same way as one whose lookup raised.
    if (!forEach || !newZakatPF)
        ZakatNotAvailable();
    std::vector<std::pair<QString, QString>> formats;
    forEach([&](const QString& id, const QString& name) { formats.emplace_back(id, name); });
    if (formats.empty())
        ZakatNotAvailable();
    const int chosen = ChooseZakatFormat(formats);
    // A cancelled choice ends quietly, before a document is filled.
    if (chosen < 0)
        return;
    Zakat::TZakatFormat document;
    Zakat::FillFromDataItems(document, formats[size_t(chosen)].first, items, ShownRows());
    newZakatPF(document);
}
