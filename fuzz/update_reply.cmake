# The update service's reply as the request reads it, off the network.
aerolocution_add_fuzzer(update_reply LIBS aerolocution_update aerolocution_host)
