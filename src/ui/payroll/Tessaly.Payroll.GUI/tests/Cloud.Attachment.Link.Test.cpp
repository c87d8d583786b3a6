// The attachments of the cloud pages open only where the company shares them.

#include <gtest/gtest.h>

#include "Cloud.Attachment.h"

namespace {

// Attachment links open only as https under the company's share link.
TEST(CloudAttachmentLink, OnlyAddressesUnderTheShareLinkOpen)
{
    const QString share = QStringLiteral("https://files.acme.test/s/k1");
    struct {
        const char* url;
        bool opens;
    } cases[] = {
        { "https://files.acme.test/s/k1/download?path=%2F&files=mc.pdf", true },
        { "https://files.acme.test/s/k1", true },
        { "https://files.acme.test/s/k10/x.pdf", false },
        { "https://evil.test/s/k1/x.pdf", false },
        { "http://files.acme.test/s/k1/x.pdf", false },
        { "https://files.acme.test:8443/s/k1/x.pdf", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAttachment::IsOpenable(QString::fromLatin1(c.url)) && TAttachment::IsUnder(QString::fromLatin1(c.url), share), c.opens) << c.url;
    EXPECT_TRUE(TAttachment::IsUnder(QStringLiteral("https://any.test/x"), QString()));
}

} // namespace
