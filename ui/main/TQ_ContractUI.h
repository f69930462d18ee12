#pragma once
// The pacts sub-page of the hero tab, which has no content yet.
#include <boost/describe.hpp>

#include "framework/view/ViewPage.h"

class TQ_ContractUI : public Lumo::ViewPage {
public:
    BOOST_DESCRIBE_CLASS(TQ_ContractUI, (Lumo::ViewPage), (), (), ())
};
