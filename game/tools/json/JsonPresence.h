#pragma once
// Whether a record's member may be absent from a JSON text (it then keeps its default and
// the reader notes it as missing) or must be there (its absence is a read error). Records
// mark a member in their field list: v("price", price, JsonPresence::Required).
enum class JsonPresence { Optional, Required };
