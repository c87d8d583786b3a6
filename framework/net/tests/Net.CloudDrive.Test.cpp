// Download addresses of files of a shared folder.

#include <gtest/gtest.h>

#include "Net.CloudDrive.h"

TEST(CloudDrive, DownloadAddressOfAStoredFile)
{
    const struct {
        const char* Link;
        const char* Name;
        const char* Expected;
    } cases[] = {
        { "https://files.example.my/s/AbC123", "mc.pdf", "https://files.example.my/s/AbC123/download?path=%2F&files=mc.pdf" },
        { "  https://files.example.my/s/AbC123/ ", "mc.pdf", "https://files.example.my/s/AbC123/download?path=%2F&files=mc.pdf" },
        // Spaces, non-ASCII and query characters are encoded as the one value they are.
        { "https://files.example.my/s/AbC123", "sijil cuti & klinik #2.jpg",
            "https://files.example.my/s/AbC123/download?path=%2F&files=sijil%20cuti%20%26%20klinik%20%232.jpg" },
        { "https://files.example.my/s/AbC123", "r\xC3\xA9sit.png", "https://files.example.my/s/AbC123/download?path=%2F&files=r%C3%A9sit.png" },
        // A name that looks like a path or an address stays a file name.
        { "https://files.example.my/s/AbC123", "../../etc/passwd", "https://files.example.my/s/AbC123/download?path=%2F&files=..%2F..%2Fetc%2Fpasswd" },
        { "https://files.example.my/s/AbC123", "https://evil.example/x", "https://files.example.my/s/AbC123/download?path=%2F&files=https%3A%2F%2Fevil.example%2Fx" },
        { "", "mc.pdf", "" },
        { "https://files.example.my/s/AbC123", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TNextCloud::GetDownloadURL(QString::fromUtf8(c.Link), QString::fromUtf8(c.Name)), QString::fromUtf8(c.Expected)) << c.Name;
}
