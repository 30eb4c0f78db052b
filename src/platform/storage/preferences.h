#pragma once

#include <string>
#include <string_view>

/// Named texts that survive a restart. Changes are seen at once and reach the disk with `Flush`.
/// `UserData` chooses where they are kept.
namespace marzipan::Preferences {

/// Empty when there is no such entry.
std::string Get(std::string_view name);
void Set(std::string_view name, std::string value);
void Delete(std::string_view name);
void DeleteAll();

/// Writes the changes, all or nothing. After a failure, which is logged, they wait for the next flush.
bool Flush();

/// For tests: the flushes that had changes to write since the store was opened, failed ones included.
int WritingFlushes();
/// For tests: the next flush to a file fails after it has written `entries` of its entries, as a full disk would;
/// one with fewer entries succeeds.
void FailNextFlushAfter(int entries);

/// Uses the store in `file`. A damaged one is set aside under another name and a new one begun.
void Open(const std::string& file);
void OpenInMemory();

}  // namespace marzipan::Preferences
