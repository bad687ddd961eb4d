// The browser's HTTP client (engine/platform/web/HttpClient) on node's fetch, against a real
// HTTP server on a loopback port: what the service receives of a form and of a raw body, and
// how an error status, a time limit, a stopped exchange and an unreachable server end.
//   node --test HttpClient.test.mjs   (GLIMBO_HTTP_PROBE names the built probe module)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
let probe;
let server;
let base;
const hanging = [];

before(async () => {
  probe = await require(process.env.GLIMBO_HTTP_PROBE)();
  server = http.createServer((request, response) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      if (request.url === '/hang') return hanging.push(response);
      const status = request.url === '/fail' ? 500 : 200;
      response.writeHead(status, { 'Content-Type': 'application/json' });
      response.end(JSON.stringify({
        contentType: request.headers['content-type'] || null,
        body: Buffer.concat(chunks).toString('utf8'),
      }));
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
});

after(() => {
  hanging.forEach((response) => response.destroy());
  server.close();
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Pumps as frames would until the exchange is done (or the test runner's own limit hits).
async function finished(index) {
  while (probe._probe_state(index) === 0) {
    await sleep(5);
    probe._probe_pump();
  }
  return {
    state: probe._probe_state(index),
    status: probe._probe_status(index),
    body: probe.UTF8ToString(probe._probe_body(index)),
    error: probe.UTF8ToString(probe._probe_error(index)),
    callbacks: probe._probe_callbacks(index),
  };
}
const post = (kind, path, ...rest) => probe.ccall(`probe_post_${kind}`, 'number', ['string', ...rest.map((r) =>
  typeof r === 'number' ? 'number' : 'string')], [base + path, ...rest]);

test('a form reaches the service as multipart text fields in their order', async () => {
  const outcome = await finished(post('form', '/echo', 5));
  assert.equal(outcome.state, 1);
  assert.equal(outcome.callbacks, 1);
  const seen = JSON.parse(outcome.body);
  const boundary = seen.contentType.match(/^multipart\/form-data; boundary=(.+)$/)[1];
  const parts = seen.body.split(`--${boundary}`).slice(1, -1).map((part) => part.replace(/^\r\n|\r\n$/g, ''));
  assert.deepEqual(parts, [
    'Content-Disposition: form-data; name="userId"\r\n\r\nÇağrı',
    'Content-Disposition: form-data; name="word"\r\n\r\nkıyı',
    'Content-Disposition: form-data; name="empty"\r\n\r\n',
    'Content-Disposition: form-data; name="lang"\r\n\r\nñü',
  ]);
});

test('a raw body arrives byte for byte with no content type of its own', async () => {
  const outcome = await finished(post('raw', '/echo', '{"events":["İ","ß"]}', 5));
  assert.equal(outcome.state, 1);
  assert.deepEqual(JSON.parse(outcome.body), { contentType: null, body: '{"events":["İ","ß"]}' });
});

test('an error status fails the exchange and keeps the answer', async () => {
  const outcome = await finished(post('raw', '/fail', 'x', 5));
  assert.equal(outcome.state, 2);
  assert.equal(outcome.status, 500);
  assert.equal(outcome.error, 'HTTP 500 Internal Server Error');
  assert.equal(JSON.parse(outcome.body).body, 'x');
});

test('a server that never answers fails the exchange at its time limit', async () => {
  const outcome = await finished(post('form', '/hang', 0.2));
  assert.equal(outcome.state, 2);
  assert.equal(outcome.status, 0);
  assert.equal(outcome.error, 'Operation timed out after 200 milliseconds');
  assert.equal(outcome.callbacks, 1);
});

test('a stopped exchange never completes and its callback never runs', async () => {
  const index = post('raw', '/hang', 'x', 0.2);
  probe._probe_stop(index);
  await sleep(400);
  probe._probe_pump();
  assert.equal(probe._probe_state(index), 0);
  assert.equal(probe._probe_callbacks(index), 0);
  assert.equal(probe._probe_in_flight(), 0);
});

test('an unreachable server fails the exchange with the reason', async () => {
  const closed = http.createServer();
  await new Promise((resolve) => closed.listen(0, '127.0.0.1', resolve));
  const port = closed.address().port;
  await new Promise((resolve) => closed.close(resolve));
  const index = probe.ccall('probe_post_raw', 'number', ['string', 'string', 'number'],
    [`http://127.0.0.1:${port}/`, 'x', 5]);
  const outcome = await finished(index);
  assert.equal(outcome.state, 2);
  assert.equal(outcome.status, 0);
  assert.match(outcome.error, /^Request failed: /);
});
