#pragma once
// The attribution token table: which event names go to attribution, and under which token. Read
// once from the packaged text "DataAssets/ME_Android.txt", whose lines alternate a name and its token.
#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace Ruvo::Analytics {

class MTrackEvenTxt : public engine::Component {
public:
    static constexpr std::string_view kAsset = "DataAssets/ME_Android.txt";

    static MTrackEvenTxt& Instance();
    void Hello() {}
    // The token of an event name; nullopt for a name the table does not map.
    std::optional<std::string> GetContentByKey(std::string_view key) const;

    // Reading stops at the first empty or repeated name; a last name without a token gets "".
    static std::map<std::string, std::string, std::less<>> ReadTable(std::string_view text);

    std::map<std::string, std::string, std::less<>> TextDic;

    BOOST_DESCRIBE_CLASS(MTrackEvenTxt, (engine::Component), (), (), ())

protected:
    void OnCreate() override;
};

}  // namespace Ruvo::Analytics
