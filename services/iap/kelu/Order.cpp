/*
 * Renders a product as one text for reading, with type and status by name; a value without an
 * enumerator prints as nothing, and exStatus is left out.
 */
#include "services/iap/kelu/Order.h"

#include <boost/describe/enum_to_string.hpp>

namespace Ruvo::IAP::Kelu {

std::string Product::ToString() const {
    return "Id:" + Id + " platformId:" + platformId + " title:" + title + " description:" + description +
           " price:" + price + " type:" + boost::describe::enum_to_string(type, "") +
           " status:" + boost::describe::enum_to_string(status, "");
}

}  // namespace Ruvo::IAP::Kelu
