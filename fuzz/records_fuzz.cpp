// Any records file and any replay: the readers never trust what they refuse, and what they accept
// reads back the same once written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness/input_script.h"
#include "harness/replays.h"
#include "records/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static Records records;  // too large for the stack
    static Records again;
    std::string error;
    if (RecordsParse(text, records, error)) {
        if (records.game_count < 0 || records.game_count > kRecordGamesKept) __builtin_trap();
        if (records.stages_reached < 1 || records.stages_reached > kRecordStages) __builtin_trap();
        if (!RecordsParse(RecordsFormat(records), again, error)) __builtin_trap();
        if (RecordsFormat(again) != RecordsFormat(records)) __builtin_trap();
        int best[kRecordBestCount];
        const int count = RecordsBest(records, best);
        for (int i = 0; i < count; ++i) {
            if (best[i] < 0 || best[i] >= records.game_count) __builtin_trap();
        }
    } else if (records.game_count != 0 || records.stages_reached != 1) {
        __builtin_trap();  // a refused file leaves empty records
    }
    ReplayHeader header;
    if (ReplayParseHeader(text, header, error) && header.frames <= 2) __builtin_trap();
    InputScript script;
    ParseInputScript(text, script, error);
    return 0;
}
