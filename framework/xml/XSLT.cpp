/*
 * Turns XML bytes and style sheet bytes into the serialised result, with libxml2 and libxslt
 * messages gathered into the exception text. Transform takes a process-wide lock, makes sure the
 * forbidding preferences and loader are installed, points the error hooks at a local string, then
 * parses, compiles, applies and saves in that order. Each failing step throws through XsltFail
 * with whatever was gathered so far.
 */
#include "XSLT.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

// The messages libxml2 and libxslt report while one transformation runs.
thread_local QString* xsltMessages = nullptr;

void XsltCollect(void*, const char* format, ...)
{
    // With no transformation running on this thread the pointer is null and the message is
    // dropped.
    if (!xsltMessages)
        return;
    // One message is cut at 1023 bytes plus the terminator; the pieces of a longer report arrive
    // in separate calls and are appended.
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    xsltMessages->append(QString::fromUtf8(text));
}

// Nothing is loaded from outside: not an imported or included style sheet,
// not a document().
xmlDocPtr XsltRefuseLoad(const xmlChar*, xmlDictPtr, int, void*, xsltLoadType)
{
    XsltCollect(nullptr, "%s", "loading another document is not allowed");
    return nullptr;
}

xsltSecurityPrefsPtr XsltLockedPrefs()
{
    // The static initialiser runs once, on the first call. The preferences stay allocated because
    // libxslt keeps them as its process default.
    static xsltSecurityPrefsPtr prefs = [] {
        xmlInitParser();
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        for (xsltSecurityOption o : { XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                 XSLT_SECPREF_WRITE_NETWORK })
            xsltSetSecurityPrefs(p, o, xsltSecurityForbid);
        xsltSetDefaultSecurityPrefs(p);
        xsltSetLoaderFunc(XsltRefuseLoad);
        return p;
    }();
    return prefs;
}

struct TXsltDocFree {
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};
struct TXsltSheetFree {
    void operator()(xsltStylesheetPtr s) const { xsltFreeStylesheet(s); }
};
struct TXsltContextFree {
    void operator()(xsltTransformContextPtr c) const { xsltFreeTransformContext(c); }
};
using TXsltDoc = std::unique_ptr<xmlDoc, TXsltDocFree>;

// Entity substitution and DTD loading are not requested, and CDATA sections become plain text
// nodes.
constexpr int kXsltParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

[[noreturn]] void XsltFail(const char* what, const QString& messages)
{
    const QString detail = messages.trimmed();
    // The two-argument arg() fills both places in one pass, so a %1 inside the parser's text is
    // left as it stands.
    throw EXSLTError(detail.isEmpty() ? QString::fromLatin1(what) : QStringLiteral("%1: %2").arg(QLatin1String(what), detail));
}

} // namespace

QByteArray TXSLTransformer::Transform(const QByteArray& document, const QByteArray& styleSheet)
{
    // libxml2's error hooks are process-wide: one transformation at a time.
    static std::mutex lock;
    std::lock_guard guard(lock);
    xsltSecurityPrefsPtr prefs = XsltLockedPrefs();
    QString messages;
    xsltMessages = &messages;
    // Declared after messages and before the documents, so the hooks outlive the documents'
    // release but are gone before the string is.
    struct TReset {
        ~TReset()
        {
            xsltMessages = nullptr;
            xmlSetGenericErrorFunc(nullptr, nullptr);
            xsltSetGenericErrorFunc(nullptr, nullptr);
        }
    } reset;
    xmlSetGenericErrorFunc(nullptr, XsltCollect);
    xsltSetGenericErrorFunc(nullptr, XsltCollect);

    TXsltDoc input(xmlReadMemory(document.constData(), int(document.size()), nullptr, nullptr, kXsltParseOptions));
    if (!input)
        XsltFail("The document is not well-formed XML", messages);
    xmlDocPtr sheetDoc = xmlReadMemory(styleSheet.constData(), int(styleSheet.size()), nullptr, nullptr, kXsltParseOptions);
    if (!sheetDoc)
        XsltFail("The style sheet is not well-formed XML", messages);
    // The style sheet owns its document from here on, also when it fails.
    std::unique_ptr<xsltStylesheet, TXsltSheetFree> sheet(xsltParseStylesheetDoc(sheetDoc));
    if (!sheet) {
        xmlFreeDoc(sheetDoc);
        XsltFail("The style sheet is not XSLT", messages);
    }
    if (sheet->errors > 0)
        XsltFail("The style sheet is not XSLT", messages);

    std::unique_ptr<xsltTransformContext, TXsltContextFree> context(xsltNewTransformContext(sheet.get(), input.get()));
    if (!context)
        XsltFail("The transformation could not start", messages);
    xsltSetCtxtSecurityPrefs(prefs, context.get());
    TXsltDoc output(xsltApplyStylesheetUser(sheet.get(), input.get(), nullptr, nullptr, nullptr, context.get()));
    // libxslt can return a tree even after an error stopped the run, so the state is checked as
    // well.
    if (!output || context->state != XSLT_STATE_OK)
        XsltFail("The transformation failed", messages);

    xmlChar* text = nullptr;
    int length = 0;
    if (xsltSaveResultToString(&text, &length, output.get(), sheet.get()) != 0)
        XsltFail("The transformation's output could not be written", messages);
    // The bytes are copied before libxml2's buffer is freed. An empty result leaves text null and
    // length 0, which gives an empty array.
    QByteArray result(reinterpret_cast<const char*>(text), length);
    xmlFree(text);
    return result;
}
