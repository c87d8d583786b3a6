// Users' passwords kept as salted slow hashes.

#include <gtest/gtest.h>

#include "Password.h"

TEST(PasswordHash, VerifiesOnlyTheSamePassword)
{
    const QString stored = TPasswordHash::Make(QStringLiteral("Gaji-2024 baik"));
    EXPECT_TRUE(TPasswordHash::IsHash(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Gaji")));
    EXPECT_LT(stored.size(), 128); // SY_USER.Passwd
    EXPECT_TRUE(TPasswordHash::Verify(stored, QStringLiteral("Gaji-2024 baik")));
    for (const char* wrong : { "gaji-2024 baik", "Gaji-2024 baik ", "Gaji-2024", "" })
        EXPECT_FALSE(TPasswordHash::Verify(stored, QString::fromLatin1(wrong))) << wrong;
    // Salted: the same password never gives the same text twice.
    EXPECT_NE(TPasswordHash::Make(QStringLiteral("Gaji-2024 baik")), stored);
}

TEST(PasswordHash, TextThatIsNoHashMatchesNothing)
{
    for (const char* stored : { "", "secret", "$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", "$argon2id$" })
        EXPECT_FALSE(TPasswordHash::Verify(QString::fromLatin1(stored), QString::fromLatin1(stored))) << stored;
    const QString nonAscii = TPasswordHash::Make(QStringLiteral("kata laluan \u00e9\u4e2d"));
    EXPECT_TRUE(TPasswordHash::Verify(nonAscii, QStringLiteral("kata laluan \u00e9\u4e2d")));
}
