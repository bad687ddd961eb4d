// A real glimbo-service on a free loopback port, serving the web game's folder beside its
// API, with a data folder of its own; stopped with SIGTERM at the end of the test.
import {spawn} from 'node:child_process';
import {mkdtempSync, openSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {stopChild, waitUntilAnswering} from './child.mjs';
import {content, serviceProgram, webSite} from './paths.mjs';

const kStartLimitMs = 20000;

export function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolvePort(port));
    });
  });
}

export class Service {
  // `extra` arguments come after the defaults and win over them.
  static async start({webRoot = webSite, extra = []} = {}) {
    const folder = mkdtempSync(join(tmpdir(), 'glimbo-web-test-'));
    const port = await freePort();
    const log = join(folder, 'service.log');
    const output = openSync(log, 'a');
    const child = spawn(serviceProgram,
                        ['--port', String(port), '--data-dir', folder, '--content-dir', content, '--web-root', webRoot,
                         '--daily-key', 'browser-test-key', '--io-threads', '1', '--workers', '2', ...extra],
                        {stdio: ['ignore', output, output]});
    const service = new Service(child, port, folder, log);
    if (await waitUntilAnswering(child, `${service.url}healthz`, kStartLimitMs)) return service;
    await service.stop();
    throw new Error(`glimbo-service did not come up on port ${port}:\n${readFileSync(log, 'utf8')}`);
  }

  constructor(child, port, folder, log) {
    this.child = child;
    this.port = port;
    this.folder = folder;
    this.logFile = log;
    this.url = `http://127.0.0.1:${port}/`;
  }

  log() {
    return readFileSync(this.logFile, 'utf8');
  }

  // Posts a form to the game service as the game does; the answer's JSON.
  async call(endpoint, fields) {
    const form = new FormData();
    for (const [name, value] of Object.entries(fields)) form.append(name, value);
    const response = await fetch(`${this.url}pemble-app-v2/${endpoint}`, {method: 'POST', body: form});
    if (!response.ok) throw new Error(`${endpoint}: HTTP ${response.status} ${await response.text()}`);
    return response.json();
  }

  async stop() {
    await stopChild(this.child);
    rmSync(this.folder, {recursive: true, force: true});
  }
}
