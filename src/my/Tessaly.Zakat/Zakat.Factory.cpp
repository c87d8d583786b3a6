/*
 * Keeps the package's writer classes in one store, creates the writer a document's header asks
 * for, and supplies the text helpers the writers share.
 */
#include "Zakat.Factory.h"

#include "Errors.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

namespace Zakat {

namespace {

// The store is built on the first call, so a registration that runs while another file's static
// objects are being initialized still finds it ready.
TExportClassStore<TExport_ZIFClass>& ZakatStore()
{
    static TExportClassStore<TExport_ZIFClass> store(QString::fromUtf8(TExport_ZIF_Factory::NotFound));
    return store;
}

} // namespace

void TExport_ZIF_Factory::Register(const std::vector<QString>& aIDs, const std::vector<TExport_ZIFClass>& aExport_ZIFs)
{
    TESSALY_ASSERT(aIDs.size() == aExport_ZIFs.size(), "Assertion failure");
    ZakatStore().Register(aIDs, aExport_ZIFs);
}

void TExport_ZIF_Factory::UnRegister(const std::vector<QString>& aIDs)
{
    ZakatStore().UnRegister(aIDs);
}

bool TExport_ZIF_Factory::Contains(const QString& aID)
{
    return ZakatStore().Items().contains(aID);
}

const QHash<QString, TExport_ZIFClass>& TExport_ZIF_Factory::GetCatalog()
{
    return ZakatStore().Items();
}

const QStringList& TExport_ZIF_Factory::GetKeys()
{
    return ZakatStore().Keys();
}

std::unique_ptr<TExport_ZIF> TExport_ZIF_Factory::New(const TZakatFormat& aFormat)
{
    // Get looks the class up by ID; the second call creates the writer on the document.
    return ZakatStore().Get(aFormat.Header().ID)(aFormat);
}

namespace ZakatText {

TExportLog NewLog()
{
    return TExportLog(rc_Employee_OK, rc_TotalRecords_FailedRecords);
}

QString ZeroFilledDecimals(Currency amount, int width, const QString& field)
{
    if (amount.Sign() < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, amount.ToString(), width);
    const QString text = ExportText::TwoDecimals(amount);
    // The decimal point counts towards the width: 1234.5 in 15 places becomes "1234.50", seven
    // characters, and gets eight zeros in front, "000000001234.50".
    if (text.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, amount.ToString(), width);
    return text.rightJustified(width, u'0');
}

QString Separated(const TDelimitedRecord& record)
{
    QString text = record.Text();
    // Drops the delimiter that ends the record's text, so six fields keep five delimiters.
    text.chop(1);
    return text;
}

} // namespace ZakatText

} // namespace Zakat
