/*
 * Turns a filled worksheet record into an HTML page and shows, prints or saves it. Style sheets
 * and captions are resources inside a year package's library, which TSTDWorksheetModule reaches
 * through functions exported by name. TSTDWorksheet::Page picks the resources for the method,
 * year, month and language, transforms the record's XML and lets Finish put in the captions and
 * the title. TfmSTDWorksheet keeps that page whole and passes it through Displayed for the screen
 * and for paper, so a PDF is folded as the screen is.
 */
#include "Payroll.MY.STD.Worksheet.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <dlfcn.h>
#include <map>
#include <memory>
#include <mutex>

#include "Dialog.Service.h"
#include "Errors.h"
#include "Export.Save.h"
#include "Package.h"
#include "Payroll.ResStr.PayRun.h"
#include "ResourceString.h"
#include "UI.Icons.h"
#include "XSLT.h"

namespace {

using TSTDLanguageExport = const char* (*)(int year, int month, int language);
using TSTDStyleSheetExport = const char* (*)(int year, int month);
using TSTDResourceExport = bool (*)(const char* name, const char** data, std::size_t* size);

// The text the page was written in, by its byte-order mark; UTF-8 without one.
QString STDWorksheetDecode(const QByteArray& bytes)
{
    // The bytes FF FE at the start mean little-endian UTF-16, FE FF big-endian; a mark still there
    // after decoding is cut off below, so that it does not become text of the page.
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    QStringDecoder decode(encoding);
    QString text = decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

const QRegularExpression& STDCaptionSpan()
{
    // Matches only an empty span written exactly so, with the caption's key as group 1; a span
    // with other attributes or content stays as it is.
    static const QRegularExpression span(QStringLiteral("<span data-caption=\"([A-Za-z0-9_.]+)\"></span>"));
    return span;
}

} // namespace

// ---- The module ----

TSTDWorksheetModule::TSTDWorksheetModule(const void* addressInModule)
{
    // dladdr names the library file that holds the address, so any address inside the package will
    // do to identify it.
    Dl_info info {};
    if (!dladdr(addressInModule, &info) || !info.dli_fname)
        throw EResourceNotFound(QStringLiteral("The module of the PCB worksheets cannot be found"));
    FFileName = QFileInfo(QFile::decodeName(info.dli_fname)).fileName();
    // The module is loaded already (the address is in it): this only takes
    // its handle, and the reference it adds keeps nothing alive longer,
    // since packages are never unloaded.
    FHandle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!FHandle)
        throw EResourceNotFound(QStringLiteral("The module %1 of the PCB worksheets cannot be opened").arg(FFileName));
}

// Null when the library has no such name; Resource and Page test for that before they call.
void* TSTDWorksheetModule::Export(const char* name) const { return dlsym(FHandle, name); }

QByteArray TSTDWorksheetModule::Resource(const QString& name) const
{
    const char* data = nullptr;
    std::size_t size = 0;
    const auto find = reinterpret_cast<TSTDResourceExport>(Export("FindResource_RCDATA"));
    if (!find || !find(name.toLatin1().constData(), &data, &size))
        throw EResourceNotFound(QStringLiteral("Resource %1 not found in %2").arg(name, FFileName));
    // Not a copy: the array points into the package's own data, which is valid as long as the
    // package stays loaded.
    return QByteArray::fromRawData(data, qsizetype(size));
}

const TSTDWorksheetModule& TSTDWorksheetModule::OfYearPackage(int year)
{
    // One module a year, made when first asked for and kept, so the reference returned stays
    // valid. The lock guards the map. A failed attempt throws with the entry still null, and the
    // next call for that year tries again.
    static std::mutex lock;
    static std::map<int, std::unique_ptr<TSTDWorksheetModule>> modules;
    std::lock_guard guard(lock);
    auto& module = modules[year];
    if (!module) {
        // The function's address serves only to lead the module's constructor to the library.
        TPackage package(QStringLiteral("Tessaly.Payroll.GUI.MY%1.bpl").arg(year));
        void* address = package.IsPresent() ? package.GetProcAddress("FindResource_RCDATA") : nullptr;
        if (!address)
            throw EResourceNotFound(QStringLiteral("The package %1 carries no PCB worksheets").arg(package.FileName()));
        module = std::make_unique<TSTDWorksheetModule>(address);
    }
    return *module;
}

// ---- The page ----

QString TSTDWorksheet::MethodExport(TSTD2009 method)
{
    // These names are the endings of the package's export names; an empty one marks a method
    // without a sheet.
    switch (method) {
    case std_TableFormula:
        return QStringLiteral("ScheduleTableFormula");
    case std_Computerized:
        return QStringLiteral("Computerized");
    case std_ReturnExpertProgram:
        return QStringLiteral("ReturnExpertProgram");
    case std_KnowledgeWorker_IRDA:
        return QStringLiteral("KnowledgeWorkerIRDA");
    case std_CSuite:
        return QStringLiteral("CSuite");
    default:
        return QString();
    }
}

std::optional<QString> TSTDWorksheet::Page(const TSTDWorksheetModule& module, const QString& title, TSTD2009 method, const IXMLStdTypePtr& std, int language)
{
    // A non-resident's PCB is one rate on the month's pay whatever the
    // method: the computerised sheet is the one with that form.
    const TSTD2009 drawn = std->Get_Resident() ? method : std_Computerized;
    // A non-resident with std_CSuite gets the stem "Computerized".
    const QString stem = MethodExport(drawn);
    if (stem.isEmpty())
        RaiseResString(rc_STDMethodIsNotSupported, { int(drawn) });

    // For that stem the export is "NewResourceLanguage_Computerized". A package without either
    // export yields no page, which is no error; a resource that is named but not found throws.
    const auto languageName = reinterpret_cast<TSTDLanguageExport>(module.Export(("NewResourceLanguage_" + stem).toLatin1().constData()));
    if (!languageName)
        return std::nullopt;
    const auto styleSheetName = reinterpret_cast<TSTDStyleSheetExport>(module.Export(("NewResourceXSL_" + stem).toLatin1().constData()));
    if (!styleSheetName)
        return std::nullopt;
    // The worksheet's own year and month, not the package's, choose the resources, so one package
    // can hold several sheets.
    const int year = std->Get_Stdyear();
    const int month = std->Get_Stdmonth();
    const QString languageResource = QString::fromLatin1(languageName(year, month, language));
    const QString styleSheetResource = QString::fromLatin1(styleSheetName(year, month));

    const QByteArray languageText = module.Resource(languageResource);
    // Must come before the document is turned into bytes, or the transform would not see the
    // language. It stays set in the caller's record.
    std->Set_Language(QString::fromLatin1(languageText));
    const QByteArray styleSheet = module.Resource(styleSheetResource);
    const QByteArray output = TXSLTransformer::Transform(std->OwnerDocument().toByteArray(), styleSheet);
    return Finish(STDWorksheetDecode(output), languageText, title);
}

QString TSTDWorksheet::Finish(const QString& html, const QByteArray& languageJson, const QString& title)
{
    // Text that is not a JSON object gives no captions, and a key that is missing gives an empty
    // span; neither stops the page.
    const QJsonObject captions = QJsonDocument::fromJson(languageJson).object();
    QString page;
    page.reserve(html.size() + html.size() / 2);
    qsizetype from = 0;
    // Copies the text between placeholders and writes each caption escaped, so "P&L" cannot break
    // the markup. The source is left unchanged, which keeps the match positions right.
    for (auto it = STDCaptionSpan().globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        page += QStringView(html).mid(from, match.capturedStart() - from);
        page += QStringLiteral("<span>") + captions.value(match.captured(1)).toString().toHtmlEscaped() + QStringLiteral("</span>");
        from = match.capturedEnd();
    }
    page += QStringView(html).mid(from);
    // The title is the caller's text: escaped, and not searched again.
    return page.replace(QStringLiteral(":title"), title.toHtmlEscaped());
}

QString TSTDWorksheet::Displayed(const QString& page, bool folded)
{
    // Scripts are dropped because QTextDocument runs none. Both patterns take the shortest match
    // across line ends, so each fold closes at its own end mark and the text between two folds is
    // kept.
    static const QRegularExpression script(QStringLiteral("<script[^>]*>.*?</script>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fold(QStringLiteral("<!--fold-->.*?<!--/fold-->"), QRegularExpression::DotMatchesEverythingOption);
    QString shown = page;
    shown.remove(script);
    if (folded)
        shown.remove(fold);
    return shown;
}

void TSTDWorksheet::Print(const QString& page, bool folded, QPagedPaintDevice& device)
{
    QTextDocument document;
    document.setHtml(Displayed(page, folded));
    document.print(&device);
}

bool TSTDWorksheet::WritePdf(const QString& page, bool folded, const QString& fileName, const QString& title)
{
    QByteArray pdf;
    {
        // The inner block ends the writer, then the buffer, before the bytes are looked at; the
        // writer is declared last because it uses the buffer.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(title);
        Print(page, folded, writer);
    }
    if (pdf.isEmpty())
        return false;
    // An employee's tax: saved as the agency files are, whole and its owner's alone.
    const QFileInfo file(fileName);
    // Only an EUserError becomes false; anything else passes on to the caller.
    try {
        SaveExportFile(file.absolutePath(), file.fileName(), pdf);
    } catch (const EUserError&) {
        return false;
    }
    return true;
}

// ---- The form ----

TfmSTDWorksheet::TfmSTDWorksheet(const QString& page, QWidget* owner)
    : QWidget(owner)
    , FPage(page)
    , FBrowser(new QTextBrowser(this))
    , FPrint(new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("File.Print")), QStringLiteral("Print..."), this))
{
    setObjectName(QStringLiteral("fmSTDWorksheet"));
    FBrowser->setObjectName(QStringLiteral("WebBrowser"));
    FPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Without this a click on the fold link would make the browser navigate; the click still
    // arrives through anchorClicked.
    FBrowser->setOpenLinks(false);
    FBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    bar->addWidget(FPrint);
    bar->addStretch(1);
    layout->addLayout(bar);
    layout->addWidget(FBrowser, 1);
    // The title is taken from the finished page and also names the PDF; a page without one leaves
    // it empty.
    static const QRegularExpression titleOf(QStringLiteral("<title>(.*?)</title>"));
    setWindowTitle(titleOf.match(FPage).captured(1));
    // Gives the browser its first content, unfolded.
    SetFolded(false);
    connect(FBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.fragment() == QLatin1String("fold"))
            SetFolded(!FFolded);
    });
    connect(FPrint, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { PrintToChosenFile(); }); });
}

void TfmSTDWorksheet::SetFolded(bool folded)
{
    // Works from the whole FPage each time, so unfolding brings back what folding removed.
    FFolded = folded;
    FBrowser->setHtml(TSTDWorksheet::Displayed(FPage, FFolded));
}

void TfmSTDWorksheet::Print(QPagedPaintDevice& device) const { TSTDWorksheet::Print(FPage, FFolded, device); }

bool TfmSTDWorksheet::WritePdf(const QString& fileName) const { return TSTDWorksheet::WritePdf(FPage, FFolded, fileName, windowTitle()); }

void TfmSTDWorksheet::PrintToChosenFile()
{
    // An empty name means no file was chosen, and nothing is written or told.
    const QString fileName = TDialogs::Current()->ChooseFile(QStringLiteral("Print PCB worksheet"), QStringLiteral("PDF (*.pdf)|*.pdf"), true);
    if (fileName.isEmpty())
        return;
    if (!WritePdf(fileName))
        TDialogs::Current()->ShowMessage(TQuestionKind::Error, QStringLiteral("The worksheet could not be written to %1.").arg(fileName));
}
