// The player's records and replays on disk: records.txt and replays/ in the records folder
// ($XDG_DATA_HOME/raxbane, or --records DIR; none in harness runs without --records).
#pragma once

#include <string>

// The folder records and replays live in for this run, "" for none.
std::string RecordsFolderOf(bool harness_run, const std::string& records_dir);

// Reads records.txt of `folder` into `records` (empty when missing). A damaged file is reported on
// standard error and in run.records_problem, set aside under a new name, and the records start empty.
void RecordsLoadFrom(const std::string& folder);
// Writes the records whole; false (and a line on standard error) when they could not be written.
bool RecordsSaveTo(const std::string& folder);
