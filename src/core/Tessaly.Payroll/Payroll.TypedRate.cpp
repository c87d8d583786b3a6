/*
 * Checks the shape of a typed number in one pass over its characters and leaves the conversion to
 * Currency::TryParse, which gets the text unchanged, sign and commas included.
 */
#include "Payroll.TypedRate.h"

bool TryReadTypedRate(QStringView text, Currency& out, bool thousandsGroups)
{
    qsizetype i = (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) ? 1 : 0;
    bool point = false;
    int digits = 0; // of the whole part since the last comma
    int wholeDigits = 0, decimals = 0;
    bool grouped = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch >= u'0' && ch <= u'9') {
            if (point) {
                ++decimals;
            } else {
                ++digits;
                ++wholeDigits;
            }
        } else if (ch == u'.' && !point) {
            if (grouped && digits != 3)
                return false;
            point = true;
        } else if (ch == u',' && thousandsGroups && !point) {
            // "1,250" and "12,500,000", never "10,5" or ",250".
            if (digits == 0 || digits > 3 || (grouped && digits != 3))
                return false;
            grouped = true;
            digits = 0;
        } else {
            return false;
        }
    }
    // With no point to close it, the last group is still unchecked when the text ends: "1,25"
    // fails here, "1,25.5" at its point.
    if (grouped && !point && digits != 3)
        return false;
    // Empty text, a lone sign and a lone point have no digit and fail before parsing.
    return wholeDigits + decimals > 0 && Currency::TryParse(text, out);
}
