/*
 * Sorts open errors into refusals and builds the default by-path open and board listing on
 * OpenBoard.
 */
#include "transport.h"

#include <cerrno>

OpenRefusal RefusalOf(int error_number) {
  if (error_number == EACCES || error_number == EPERM) return OpenRefusal::NoPermission;
  if (error_number == ENOENT || error_number == ENODEV) return OpenRefusal::NodeGone;
  return OpenRefusal::Failed;
}

OpenResult Transport::OpenBoardAt(const std::string& path) {
  OpenResult found = OpenBoard(kBoardVendorId, kBoardProductId);
  // Another board's link closes as found is destroyed, and the caller sees NotFound.
  if (found.status != OpenStatus::NotFound && found.path != path) return {};
  return found;
}

std::vector<BoardEntry> Transport::ListBoards(uint16_t vendor_id, uint16_t product_id) {
  const OpenResult found = OpenBoard(vendor_id, product_id);
  if (found.status == OpenStatus::NotFound) return {};
  // The link is not passed on, so it closes on return.
  return {{found.path, vendor_id, product_id, found.status, found.error, found.refusal}};
}
