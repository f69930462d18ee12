// Bakes the rule tables and the localisation table: table_baker <content source> <content output>.

#include <exception>
#include <filesystem>
#include <iostream>
#include <set>

#include "BakeContext.h"
#include "TableWriter.h"

namespace {

// Handwritten tables that no baker makes are copied as they are, comments and all removed.
void CopyHandwritten(BakeContext& context, const std::filesystem::path& source) {
    // Looks only at the files directly in the folder, in no fixed order, and throws if the folder
    // is missing, which main reports.
    for (const auto& entry : std::filesystem::directory_iterator(source / "zipconfig")) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !context.HasHandwritten(name)) continue;
        // Compares with the tables baked up to this call, so its place in main's order matters.
        if (context.AllBaked().contains(name)) {
            BakeContext::Fail("content/zipconfig/" + name +
                              ".json: the curves make this table; keep one source");
        }
        context.Emit(name, context.Handwritten(name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong call returns 2 and a failed bake 1, so a script can tell them apart.
    if (argc != 3) {
        std::cerr << "usage: table_baker <content source> <content output>\n";
        return 2;
    }
    try {
        std::filesystem::path source = argv[1];
        std::filesystem::path output = argv[2];
        BakeContext context(source);
        // The order of these calls matters: later steps read tables from earlier ones, and the
        // texts come last because their hints and names are drawn from finished rows. Files are
        // written only after every step has returned.
        BakeLevelTables(context);
        BakeItemTables(context);
        BakeProgressTables(context);
        CopyHandwritten(context, source);
        BakeTaskTables(context);
        BakeTextTables(context);
        for (const auto& [name, rows] : context.AllBaked()) {
            // This table goes to the Info folder under its own row name below, not to zipconfig
            // with the others.
            if (name == "LocalizeData") continue;
            WriteTable(output / "zipconfig" / (name + ".json"), rows);
        }
        WriteRows(output / "Info" / "LocalizeData.json", "LevelDataInfo", context.Baked("LocalizeData"));
    } catch (const std::exception& error) {
        std::cerr << "table_baker: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
