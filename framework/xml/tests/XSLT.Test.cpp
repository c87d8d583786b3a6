// The transformation: the html output of a style sheet with a byte-order
// mark and a named decimal format, and the refusals: malformed inputs, a
// style sheet that is not XSLT, and every way out of the sandbox.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include "XSLT.h"

namespace {

// The three UTF-8 bytes of U+FEFF, put before the XML declaration so that each built sheet also
// tests that a leading mark is accepted.
const QByteArray kBom("\xEF\xBB\xBF");

// Wraps top-level elements in a complete style sheet. The decimal format is named rm, so a body
// must pass 'rm' to format-number to use it.
QByteArray Sheet(const QByteArray& body)
{
    return kBom + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                  "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                  "<xsl:output method=\"html\" encoding=\"UTF-8\"/>"
                  "<xsl:decimal-format name=\"rm\" decimal-separator=\".\" grouping-separator=\",\"/>"
        + body + "</xsl:stylesheet>";
}

// The sheets built here ask for UTF-8 output, so the result bytes are decoded as UTF-8.
QString Transformed(const QByteArray& document, const QByteArray& sheet)
{
    return QString::fromUtf8(TXSLTransformer::Transform(document, sheet));
}

} // namespace

TEST(XSLTransformer, WritesTheHtmlOfTheDocumentWithTheNamedFormat)
{
    // The part of a pattern after the semicolon shapes negative numbers: -1234567.5 becomes
    // -1,234,567.50 with two fixed decimals, and -3 becomes (3), the brackets replacing the minus
    // sign.
    const QByteArray sheet = Sheet("<xsl:template match=\"/\"><html><head><title>:title</title></head><body>"
                                   "<p><xsl:value-of select=\"std/name\"/></p>"
                                   "<p><xsl:value-of select=\"format-number(std/Y, '#,##0.00;-#,##0.00', 'rm')\"/></p>"
                                   "<p><xsl:value-of select=\"format-number(std/n, '#,##0;(#,##0)', 'rm')\"/></p>"
                                   "</body></html></xsl:template>");
    // The bytes C3 9C are U+00DC in UTF-8. The ampersand is unescaped on parsing and escaped again
    // by the html output, so the page holds &amp; once more.
    const QString html = Transformed("<?xml version=\"1.0\"?><std><name>Siti &amp; \xC3\x9C</name><Y>-1234567.5000</Y><n>-3.0000</n></std>", sheet);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>:title</title>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Siti &amp; \u00DC</p>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<p>-1,234,567.50</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>(3)</p>")));
    // The same sheet twice gives the same page: no state is kept.
    EXPECT_EQ(Transformed("<std><name>A</name><Y>1</Y><n>1</n></std>", sheet), Transformed("<std><name>A</name><Y>1</Y><n>1</n></std>", sheet));
}

TEST(XSLTransformer, RefusesBrokenInputsAndEveryWayOutOfTheSheet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString outside = dir.filePath(QStringLiteral("outside.xml"));
    {
        // The inner block closes the file, so its content is on disk before any sheet or document
        // points to it.
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<secret>s3cr3t</secret>");
    }
    // The address has to be a percent-encoded URL because it is pasted into XML attributes and an
    // XPath string.
    const QByteArray url = QUrl::fromLocalFile(outside).toEncoded();
    const QByteArray written = QDir(dir.path()).filePath(QStringLiteral("written.html")).toUtf8();
    // Message is the expected start of the refusal. A case that runs to the end passes only when
    // its Message is empty.
    struct TCase {
        const char* Name;
        QByteArray Document;
        QByteArray Sheet;
        const char* Message;
    };
    const QByteArray plain = Sheet("<xsl:template match=\"/\"><p>x</p></xsl:template>");
    // The cases fail at different stages: parsing the document, parsing the sheet, compiling it
    // and applying it. Each stage has its own opening text, so a refusal at the wrong stage is
    // noticed.
    for (const TCase& c : {
             TCase { "broken document", "<std><a></std>", plain, "The document is not well-formed XML" },
             TCase { "broken sheet", "<std/>", "<xsl:stylesheet", "The style sheet is not well-formed XML" },
             TCase { "not XSLT", "<std/>", "<html><body/></html>", "The style sheet is not XSLT" },
             TCase { "document()", "<std/>", Sheet("<xsl:template match=\"/\"><p><xsl:value-of select=\"document('" + url + "')\"/></p></xsl:template>"),
                 "The transformation failed" },
             TCase { "import", "<std/>", Sheet("<xsl:import href=\"" + url + "\"/><xsl:template match=\"/\"/>"), "The style sheet is not XSLT" },
             TCase { "external entity", "<!DOCTYPE std [<!ENTITY e SYSTEM \"" + url + "\">]><std>&e;</std>",
                 Sheet("<xsl:template match=\"/\"><p><xsl:value-of select=\"std\"/></p></xsl:template>"), "" },
         }) {
        try {
            const QString html = Transformed(c.Document, c.Sheet);
            // What may run shows nothing of the file outside.
            EXPECT_FALSE(html.contains(QStringLiteral("s3cr3t"))) << c.Name;
            EXPECT_EQ(QString::fromLatin1(c.Message), QString()) << c.Name << " ran: " << html.toStdString();
        } catch (const EXSLTError& e) {
            // Only the start is compared, because the parser's own text may follow after a colon.
            // The next check makes sure that text does not quote the outside file either.
            EXPECT_TRUE(e.Message().startsWith(QLatin1String(c.Message))) << c.Name << ": " << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("s3cr3t"))) << c.Name;
        }
    }
    // A sheet may not write a file.
    const QByteArray writer = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                              "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">"
                              "<xsl:template match=\"/\"><exsl:document href=\""
        + written + "\"><p>w</p></exsl:document></xsl:template></xsl:stylesheet>";
    // Both a refusal and a quiet run are accepted here; what counts is that no file has appeared
    // afterwards.
    try {
        Transformed("<std/>", writer);
    } catch (const EXSLTError&) {
    }
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(written)));
}
