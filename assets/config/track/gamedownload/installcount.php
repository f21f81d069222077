counted nowhere: the packaged install count
