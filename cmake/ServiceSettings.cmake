# The services layer's build settings, checked against the forms the outside services expect and
# handed to the layer as a generated header (a definition on the command line would keep the layer
# from sharing the precompiled header).

# Build folders configured before the placeholders took these forms still hold the old ones.
if(DROVANTIL_AD_SDK_KEY STREQUAL "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000")
  set(DROVANTIL_AD_SDK_KEY "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000" CACHE STRING "Advertisement mediation SDK key" FORCE)
endif()
if(DROVANTIL_STORE_LICENSE_KEY STREQUAL "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")
  set(DROVANTIL_STORE_LICENSE_KEY "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" CACHE STRING "Store licence public key (Base64)" FORCE)
endif()

# check_setting(<variable> <regex> <length or 0> <form in words>)
function(check_setting name pattern length form)
  string(LENGTH "${${name}}" actual)
  if(NOT "${${name}}" MATCHES "^${pattern}$" OR (length GREATER 0 AND NOT actual EQUAL length))
    message(FATAL_ERROR "${name} must be ${form}")
  endif()
endfunction()

check_setting(DROVANTIL_AD_SDK_KEY "[A-Za-z0-9_-]+" 86 "86 characters of the URL-safe Base64 alphabet")
check_setting(DROVANTIL_ATTRIBUTION_TOKEN "[a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9]" 0 "12 lower-case letters and digits")
foreach(unit REWARDED INTERSTITIAL BANNER MREC APP_OPEN)
  check_setting(DROVANTIL_AD_UNIT_${unit} "[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]" 0 "16 lower-case hexadecimal digits")
endforeach()
check_setting(DROVANTIL_STORE_LICENSE_KEY "[A-Za-z0-9+/]+=*" 392 "one line of Base64 text, 392 characters")

configure_file(${CMAKE_SOURCE_DIR}/services/BuildSettings.h.in
  ${CMAKE_BINARY_DIR}/generated/services/BuildSettings.h @ONLY)
