/*
 * Binds a writer to its document by reference, copying nothing.
 */
#include "Bank.Giro.h"

namespace Bank_Giro {

TExport_Giro::TExport_Giro(const TGiroFormat& aGiroFormat)
    : FDocument(aGiroFormat)
{
}

TExport_Giro::~TExport_Giro() = default;

} // namespace Bank_Giro
