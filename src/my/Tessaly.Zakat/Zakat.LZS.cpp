#include "Zakat.LZS.h"

#include "Export.Record.h"
#include "Export.Text.h"

using namespace ExportText;

namespace Zakat {

namespace {

// The new IC as "YYMMDD-PB-NNNN": its first twelve digits with a dash before
// the seventh and the ninth; a shorter number takes each dash it cannot
// place at its end.
QString DashedNewIC(const QString& newIC)
{
    if (!IsPresent(newIC))
        return QString();
    QString r = Digits(newIC).left(12);
    r.insert(qMin<qsizetype>(6, r.size()), u'-');
    r.insert(qMin<qsizetype>(9, r.size()), u'-');
    return r;
}

} // namespace

TExportFile TExport_LZS::Execute()
{
    constexpr QChar kLzsComma = u',';
    TExportLog log = ZakatText::NewLog();
    QString text = QStringLiteral("kp1,kp2,nostaff,kod,nama,jumlah\r\n");
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TZakatFormat_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            TDelimitedRecord r(kLzsComma, 6);
            r.Set(1, DashedNewIC(d.NewIC))
                .Set(5, UpperCase(d.Name))
                .Set(6, QString::number(WholeRinggit(NotNegative(d.Amount, QStringLiteral("Amount")))));
            text += ZakatText::Separated(r) + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("LZS_Zakat.csv"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace Zakat
