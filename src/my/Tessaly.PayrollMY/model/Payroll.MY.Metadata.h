#pragma once
// The metadata types of Malaysian payroll fields: the EPF rate (a percent of
// two decimals). Its id never changes, since stored layouts and other
// packages refer to it. Registered with TMetadataTypeFactory while the
// library is loaded.

#include "Metadata.h"

class IMetadata_EPFRate : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{9837B8D5-C1C0-41E2-9F18-37B7D0793EBB}";
};

class TMetadataType_EPFRate : public TMetadataType {
public:
    IMetadataPtr CreateMetadata() const override; // percent, 2 decimals
};
