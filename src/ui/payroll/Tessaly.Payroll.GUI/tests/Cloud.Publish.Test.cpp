// Publishing bodies: entries go in bodies closed once they reach 10,000,000
// bytes (with the entry that reaches it); the document entry names its
// file by the hash of its data, so two identical documents share a name.

#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "Cloud.Publish.h"

namespace {

// The entries are plain runs of 'x' and hold no comma, which PublishCounts relies on.
std::vector<QByteArray> PublishEntries(std::initializer_list<qsizetype> sizes)
{
    std::vector<QByteArray> out;
    for (qsizetype s : sizes)
        out.push_back(QByteArray(s, 'x'));
    return out;
}

// Counts the entries of a body by the commas between them: two commas mean three entries. This
// holds for bodies with at least one entry, as a body without a comma counts as 1.
std::vector<size_t> PublishCounts(const std::vector<QByteArray>& bodies)
{
    std::vector<size_t> counts;
    for (const QByteArray& b : bodies)
        counts.push_back(size_t(b.count(',') + 1));
    return counts;
}

TEST(CloudPublish, BodiesCloseOnceTheyReachTenMillionBytes)
{
    // In the first case two entries make 8,000,000 bytes and the body stays open; the third takes
    // it to 12,000,000 and closes it, so the fourth starts a new body and the counts are { 3, 1 }.
    struct {
        const char* checks;
        std::initializer_list<qsizetype> sizes;
        std::vector<size_t> counts;
    } cases[] = {
        { "four payslips of 4,000,000 bytes: three, then one", { 4000000, 4000000, 4000000, 4000000 }, { 3, 1 } },
        { "an entry over the limit closes its body at once", { 1000, 11000000, 1000 }, { 2, 1 } },
        { "as the first entry it goes alone", { 11000000, 1000 }, { 1, 1 } },
        { "small entries share one body", { 10, 10, 10 }, { 3 } },
        { "no document, no body", {}, {} },
    };
    for (const auto& c : cases) {
        const auto bodies = TCloud_Report::Bodies("payslip", PublishEntries(c.sizes));
        EXPECT_EQ(PublishCounts(bodies), c.counts) << c.checks;
        for (const QByteArray& b : bodies) {
            EXPECT_TRUE(b.startsWith("{\"payslip\":[")) << c.checks;
            EXPECT_TRUE(b.endsWith("]}")) << c.checks;
        }
    }
}

TEST(CloudPublish, AnEntryNamesItsFileByTheHashOfItsData)
{
    const QByteArray pdf(200, '%');
    const QByteArray a = TCloud_Report::Entry(QStringLiteral("E1"), pdf, QStringLiteral(".pdf"));
    const QJsonObject o = QJsonDocument::fromJson(a).object();
    // QJsonObject returns its keys sorted, so this list is alphabetical; the written order is
    // checked on the raw bytes below.
    EXPECT_EQ(o.keys(), QStringList({ "data", "employee", "filename" }));
    EXPECT_TRUE(a.startsWith("{\"employee\":\"E1\",\"data\":"));
    const QString data = o.value(QStringLiteral("data")).toString();
    // 200 bytes make 268 base64 characters: three lines of 76 and a last one of 40. Decoding skips
    // the line breaks.
    EXPECT_EQ(data.split(QStringLiteral("\r\n")).first().size(), 76);
    EXPECT_EQ(QByteArray::fromBase64(data.toLatin1()), pdf);
    EXPECT_TRUE(o.value(QStringLiteral("filename")).toString().endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(o.value(QStringLiteral("filename")).toString().size(), 64 + 4);
    // The last 75 bytes are the 68 of the file name, the closing quote and brace, and five before
    // the name, so the employee's code stays out of the comparison.
    EXPECT_EQ(TCloud_Report::Entry(QStringLiteral("E2"), pdf, QStringLiteral(".pdf")).right(75), a.right(75));
}

} // namespace
