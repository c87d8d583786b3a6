#pragma once
// The attachments of a leave application the employee uploaded through the
// self-service: its "Attachments" field holds one file name a line, each
// opened from the company's cloud share.

#include <QtCore/QByteArray>
#include <vector>

#include "Cloud.Attachment.h"

// The company's share link (the profile's), empty without a company.
QString LeaveShareLink();
// The attachments the field names, in its order, with their addresses.
std::vector<TAttachment> LeaveAttachmentsOf(const QByteArray& names, const QString& shareLink);
