#pragma once

#include "Http.h"
#include "wire/Form.h"

#include <string_view>
#include <variant>

// Whether a Content-Type is the form type: exactly that media type in any case, parameters
// allowed ("; charset=UTF-8"). A POST without a type is taken as a form.
bool isFormType(std::string_view contentType);

// The fields of a POST form, or the answer that refuses it: 415 when the body is not a form,
// 400 when it is not well formed (a bad %-escape, text that is not UTF-8).
std::variant<wire::FormFields, HttpAnswer> readForm(const HttpRequest &request);
