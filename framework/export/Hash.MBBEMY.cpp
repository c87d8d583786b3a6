#include "Hash.MBBEMY.h"

#include <QtCore/QStringList>

#include "Export.ResStr.h"

namespace {

// Terms are kept below this prime: the largest 31-bit one.
constexpr uint64_t kModulus = 2147483647u;

uint64_t Reduced(int64_t v)
{
    const int64_t r = v % int64_t(kModulus);
    return uint64_t(r < 0 ? r + int64_t(kModulus) : r);
}

// The record number enters every term, so that the same value in another
// record gives another term and a swap of two records changes the total.
int32_t WithIndex(uint64_t value, int32_t index)
{
    const uint64_t n = Reduced(index);
    return int32_t((value * 31 + (n + 1) * 7919 + value * n % kModulus) % kModulus);
}

} // namespace

int32_t THash_MBBEMY::HashAmount(Currency amount, int32_t index)
{
    return WithIndex(Reduced(amount.Raw()), index);
}

int32_t THash_MBBEMY::HashString(const QString& text, int32_t index)
{
    // Each UTF-16 unit weighted by its position, reduced as it goes.
    uint64_t h = 0;
    uint64_t position = 0;
    for (QChar ch : text) {
        ++position;
        h = (h * 131 + uint64_t(ch.unicode()) * position) % kModulus;
    }
    return WithIndex(h, index);
}

bool THash_MBBEMY::StandsInFor(const QString& exportKey)
{
    // The keys of the writers that add these terms, family by family.
    static const QStringList keys { QStringLiteral("MBBEMY_0_EPF_0"), QStringLiteral("MBBEMY_1_EPF_0"), QStringLiteral("MBBEMY_0_SOCSO_0"),
        QStringLiteral("MBBEMY_1_SOCSO_0"), QStringLiteral("MBBEMY_0_EIS_0"), QStringLiteral("MBBEMY_0_TAX_0"), QStringLiteral("MBBEMY_1"),
        QStringLiteral("MBBEMY_2"), QStringLiteral("MBBEMY_3"), QStringLiteral("MBBEMY") };
    return keys.contains(exportKey.trimmed(), Qt::CaseInsensitive);
}

QString THash_MBBEMY::Notice()
{
    return LoadResString(rc_Export_MaybankStandInHash);
}
